/*
 * Fills the two perp panels, one for inspection and one for interrogation, and switches between
 * them by showing one root and hiding the other. Values are copied into the labels and bars when a
 * panel is set up, so inspection figures stay as they were until the next setup. The interrogation
 * courage bar is the exception: UpdateCourage records a start and an end, and Update moves the bar
 * between them frame by frame. TurnOffHUD closes both panels, stops that movement and returns the
 * camera. The first patrol's tutorial messages are driven from the same steps.
 */
#include "game/presentation/PerpHUDHandler.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumNames.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/ShowObject.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

using Effect = SecondaryEffectType;

// The name of a move without a weapon, by its first secondary effect; for some effects it differs when
// the perp uses it on itself. An empty name says the effect's member name.
struct MoveName {
    Effect type;
    const char* self;
    const char* team;
};
// Only CourageUp and RemoveBleed differ by target: RemoveBleed reads "Field Dressing" on the perp
// itself and "Triage" otherwise.
constexpr MoveName kMoveNames[] = {
    {Effect::Recover, "Smelling Salts", "Smelling Salts"},
    {Effect::Disarm, "", ""},
    {Effect::AttackUp, "", ""},
    {Effect::Confusion, "", ""},
    {Effect::Thief, "", ""},
    {Effect::CourageUp, "Zing Candy", "Zing Candy Bag"},
    {Effect::RemoveBleed, "Field Dressing", "Triage"},
    {Effect::MissChanceDown, "Stay On Target", "Stay On Target"},
    {Effect::PsychicImmune, "Psychic Blocker", "Psychic Blocker"},
    {Effect::StunImmune, "Espresso", "Espresso"},
    {Effect::FireImmune, "Fireproof", "Fireproof"},
    {Effect::SecondaryImmune, "Luck Of The Irish", "Luck Of The Irish"},
};

// part / whole for a bar; a perp with no maximum shows an empty bar.
float Fraction(int part, int whole) {
    // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetBar(const engine::Ref<engine::Image>& bar, float fill) {
    if (bar) bar->SetFillAmount(fill);
}

}  // namespace

// The first match decides: a weapon, then armour, then health, then the first secondary effect. A
// weapon move with an effect value of 12 reads as the weapon's name and ": 12 DMG". The move must
// have a moveEffect, which is read without a test.
std::optional<std::string> PerpHUDHandler::MoveLine(const Move& move) {
    if (move.weaponName != WeaponName::NotSet)
        return engine::EnumName(move.weaponName) + ": " + std::to_string(move.moveEffect->effectValue) + " DMG";
    const bool self = move.perpTarget == PerpTarget::Self;
    if (move.moveEffect->effectType == CardEffect::EffectType::Armour)
        return self ? "Armour Repair" : "Team Armour Repair";
    if (move.moveEffect->effectType == CardEffect::EffectType::Health) return self ? "Medi Pack" : "Team Medi Pack";
    // No value means there is nothing to name, and the caller then leaves the weapon label alone.
    if (move.secondaryEffects.empty()) return std::nullopt;
    const Effect type = move.secondaryEffects.front().secondaryEffectType;
    for (const MoveName& name : kMoveNames)
        if (name.type == type) {
            const std::string text = self ? name.self : name.team;
            return text.empty() ? engine::EnumName(type) : text;
        }
    // Reached only by an effect that has no row in kMoveNames.
    return engine::EnumName(type) + " Secondary effect not set up in switch case. Report to a Dev";
}

// Joins the active effects in the order of the table: bleeding and burning give "Bleeding,
// Burning". A knock-out is put in front of that list, while subdued and dead replace it. Knocked
// out is tested first and so wins over both.
std::string PerpHUDHandler::GetStatusEffect(const PerpManager& perp) {
    // Frozen is kept on the nameplate, not on the perp, so a perp without a nameplate is never
    // listed as frozen.
    const NameplateManager* plate = perp.nameplate.TryGet();
    const std::pair<bool, const char*> flags[] = {{perp.isBleeding, "Bleeding"},
                                                  {perp.isDazed, "Dazed"},
                                                  {perp.isBlinded, "Blinded"},
                                                  {perp.isBurning, "Burning"},
                                                  {plate && plate->isFrozen, "Frozen"}};
    std::string set;
    for (const auto& [on, name] : flags)
        if (on) set += (set.empty() ? "" : ", ") + std::string(name);
    if (perp.isKnockedOut) return set.empty() ? "Knocked Out" : "Knocked Out, " + set;
    if (perp.isSubdued) return "Subdued";
    if (perp.isDead) return "Dead";
    return set.empty() ? "None" : set;
}

void PerpHUDHandler::SetUpInspectHudInfo(PerpManager* perp) {
    if (!perp) return;
    ShowObject(perpInterrogationInfoRoot, false);
    ShowObject(perpZoomInfoRoot, true);
    ShowObject(perpDetailsObject, true);
    SetText(perpNameText, perp->thisPerpName);
    if (const NameplateManager* plate = perp->nameplate.TryGet()) {
        SetBar(hitPoints, Fraction(plate->healthCount, plate->maxHealth));
        SetText(hitPointsNumberText, std::to_string(plate->healthCount));
        SetBar(armourPoints, Fraction(plate->armourCount, plate->maxArmour));
        SetText(armourPointsNumberText, std::to_string(plate->armourCount));
    }
    SetBar(couragePoints, Fraction(perp->currentCourageCount, perp->maxCourageCount));
    SetText(couragePointsNumberText, std::to_string(perp->currentCourageCount));
    // Hidden before the move is tested, so a perp without one does not show the lines of the perp
    // inspected before it.
    ShowObjectOf(accuracyText, false);
    ShowObjectOf(statusText, false);
    ShowObjectOf(recyclingKillBonusText, false);
    const Move* move = perp->selectedMove.get();
    if (!move) return;  // a civilian: its name and bars only
    if (const std::optional<std::string> line = MoveLine(*move)) SetText(weaponText, *line);
    ShowObjectOf(accuracyText, true);
    // The move stores the chance to miss: 15 is shown as 85%.
    SetText(accuracyText, engine::Format("ACCURACY: {0}%", 100 - move->missChance));
    ShowObjectOf(statusText, true);
    SetText(statusText, engine::Format("STATUS: {0}", GetStatusEffect(*perp)));
    ShowObjectOf(recyclingKillBonusText, true);
    const Encounter* encounter = Encounter::instance.TryGet();
    // In a scenario the bonus grows with the deck level: level 3 with a multiplication of 20 shows
    // 60. Elsewhere it is the perp's fixed credit count.
    const int bonus = encounter && encounter->isPlayingScenario
                          ? perp->thisPerpDeckLevel * perp->killedCreditMultiplication
                          : perp->killedCreditCount;
    SetText(recyclingKillBonusText, engine::Format("RECYCLING BONUS: {0}", bonus));
}

// The instance is tested too, so callers may use FirstTimePatrol::Instance() without a test once
// this returns true.
bool PerpHUDHandler::OnTheFirstPatrol() {
    return engine::Preferences::GetInt("IsFromNewTutorial") == 1 &&
           engine::Preferences::GetInt("HasDoneNewPatrolTutorial") == 0 && FirstTimePatrol::Instance();
}

void PerpHUDHandler::SetUpInterrogationInfo(PerpManager* perp) {
    if (!perp) return;
    // Kept because UpdateCourage and Update take no perp and read the courage from this one.
    info = engine::Ref<PerpManager>(perp);
    ShowObject(perpZoomInfoRoot, false);
    ShowObject(perpInterrogationInfoRoot, true);
    ShowObject(perpDetailsObject, true);
    ShowObject(perpCourageObject, true);
    SetText(interrogationPerpNameText, perp->thisPerpName);
    // Stops a movement left from an earlier interrogation, which would overwrite the bar set on
    // the next line.
    updateCourage = false;
    SetBar(couragePointsInterrogation, Fraction(perp->currentCourageCount, perp->maxCourageCount));
    SetText(couragePointsNumberTextInterrogation, std::to_string(perp->currentCourageCount));
    if (OnTheFirstPatrol()) {
        FirstTimePatrol::Instance()->DisablePatrolInterrogateMessage();
        FirstTimePatrol::Instance()->DisplayPatrolInterrogateHowToMessage();
    }
}

// Call it after the perp's courage has changed, since the end of the movement is read here once.
void PerpHUDHandler::UpdateCourage() {
    t = 0;
    // Starting from the fill now on screen lets a second call in mid-movement carry on without a
    // jump.
    startCouragePointsInterrogation = couragePointsInterrogation ? couragePointsInterrogation->fillAmount() : 0;
    const PerpManager* perp = info.TryGet();
    endCouragePointsInterrogation = perp ? Fraction(perp->currentCourageCount, perp->maxCourageCount) : 0;
    updateCourage = true;
    if (OnTheFirstPatrol()) {
        FirstTimePatrol::Instance()->DisablePatrolInterrogateHowToMessage();
        // Makes OnTheFirstPatrol false from here on, so the tutorial messages are not repeated.
        engine::Preferences::SetInt("HasDoneNewPatrolTutorial", 1);
    }
}

void PerpHUDHandler::Update() {
    if (!updateCourage) return;
    t += engine::Time::deltaTime() * speed;
    // From 0.8 to 0.5, a t of 0.5 gives 0.65. t itself keeps growing, and the cap at 1 holds the
    // bar at its end value.
    SetBar(couragePointsInterrogation, startCouragePointsInterrogation +
                                           (endCouragePointsInterrogation - startCouragePointsInterrogation) *
                                               std::min(t, 1.0f));
    // The number is not blended: it shows the perp's present courage at once while the bar is
    // still moving.
    if (const PerpManager* perp = info.TryGet())
        SetText(couragePointsNumberTextInterrogation, std::to_string(perp->currentCourageCount));
}

void PerpHUDHandler::TurnOffHUD() {
    // The camera is returned only if the details were on screen, so a call with the panel already
    // closed leaves it alone.
    if (perpDetailsObject && perpDetailsObject->activeSelf()) {
        ShowObject(perpDetailsObject, false);
        ShowObject(perpZoomInfoRoot, false);
        ShowObject(perpInterrogationInfoRoot, false);
        ShowObject(perpCourageObject, false);
        const EncounterManager* manager = EncounterManager::Instance();
        // An interrogation uses the perspective camera; without one, the environment camera is
        // still not touched in that case.
        if (manager && manager->isInterrogating) {
            if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
                camera->ResetCameraAfterInterrogation();
        } else if (EnvironmentCameraHandler* bodyCam = EnvironmentCameraHandler::Instance()) {
            bodyCam->ResetCameraPosition();
        }
    }
    // Outside the test, so the bar stops moving even when the panel was already hidden.
    updateCourage = false;
}

}  // namespace game
