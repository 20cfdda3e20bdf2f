/*
 * Keeps one fighter's health, armour and running secondary effects, and resolves hits, arrests,
 * healing and repairs against them. DamageTaken takes a hit through the miss roll, the shields,
 * the dodge, armour and health, then has SecondayEffectCheck roll the move's effects, which
 * SecondaryEffectRules applies. MoveTick advances the fighter by one count and lets the entries of
 * effectedList run down. UpdateHpAndApVisuals must follow a change of health or armour: it redraws
 * the plate and, for the hero, copies the values to Player and starts the defeat at zero health.
 * InitialiseNameplate sets the maxima and makes a new defeat possible.
 */
#include "game/combat/NameplateManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "game/combat/PerpManager.h"
#include "game/combat/SecondaryEffectRules.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/EnvironmentGrenadeController.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/PerpTargetingHandler.h"

namespace game {

namespace {

using std::to_string;

// An unset reference is skipped, so the callers can switch icons that a plate does not have.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::TextMesh>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void RaiseCourage(int32_t change, const MovePtr& move, AreaOfEffect area) {
    CourageChangeEvent::CourageHasChanged(change, move, area, false);
}

bool IsHeavyType(PerpType type) {
    switch (type) {
        case PerpType::HeavyRobot:
        case PerpType::HeavyPunk:
        case PerpType::HeavyPsycho:
        case PerpType::HeavyMutant:
        case PerpType::HeavyCyborg:
        case PerpType::HeavyBrute:
            return true;
        default:
            return false;
    }
}

// The percentage is the share that gets through. With none at all nothing gets through; the plain
// formula would divide by zero.
int ReduceDamage(int damage, float percentage) {
    if (percentage <= 0) return 0;
    // The share is turned into a divisor: 40 damage at 25 percent is 40 / (100 / 25) = 10.
    // Rounding can bring a small hit to nothing, as 1 damage at 25 percent is 0.25, and a
    // percentage above 100 raises the damage.
    const int reduced = engine::RoundToInt(static_cast<float>(damage) / (100.0f / percentage));
    return reduced <= 0 ? 0 : reduced;
}

// The scenery of the hero's grenade, by the card's ready stance; other stances start none.
void GrenadeScenery(const Move& move, const PlayerCharacterManager* hero) {
    // The stance is read from the card the hero has in play, not from the move, so this must run
    // while that card is still the played one.
    if (!move.FromHero() || !hero || !hero->playedCardDetails ||
        hero->playedCardDetails->effectType != EffectType::Grenade)
        return;
    EnvironmentGrenadeController* grenades = EnvironmentGrenadeController::Instance();
    if (!grenades) return;
    switch (hero->playedCardDetails->korvanReadyStance) {
        case KorvanReadyStance::FragGrenade:
            grenades->TurnOnGrenade(GrenadeTypes::frag);
            break;
        case KorvanReadyStance::ConcussionGrenade:
            grenades->TurnOnGrenade(GrenadeTypes::concussion);
            break;
        case KorvanReadyStance::FlashBangGrenade:
            grenades->TurnOnGrenade(GrenadeTypes::flash);
            break;
        case KorvanReadyStance::EmpGrenade:
            grenades->TurnOnGrenade(GrenadeTypes::emp);
            break;
        default:
            break;
    }
}

// Compares by value, so two entries with the same four fields count as the same one.
// CountDownEffects uses it to find an entry again without relying on its index.
bool SameEntry(const SecondaryEffects& a, const SecondaryEffects& b) {
    return a.secondaryEffectType == b.secondaryEffectType && a.effectPercentage == b.effectPercentage &&
           a.damageOverTime == b.damageOverTime && a.turnEffectCount == b.turnEffectCount;
}

// Searches the enum's own list of names, so a number cast to the enum without an entry there is
// unknown.
bool IsKnownEffectType(SecondaryEffectType type) {
    for (const auto& entry : engine::EnumNames<SecondaryEffectType>::kEntries)
        if (entry.value == type) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Plate and display

std::string NameplateManager::Standing() const {
    return "HP " + to_string(healthCount) + "/" + to_string(maxHealth) + ", armour " + to_string(armourCount) + "/" +
           to_string(maxArmour);
}

// Expects the damage left after shields and dodge, and must be called after health and armour were
// lowered, because Standing reads them as they are now.
void NameplateManager::TellHit(int damage, bool secondaryEffect) const {
    const std::string who = FightMessages::Name(*this);
    if (damage < 1) {
        FightMessages::Say(who + (isDodging ? " dodges the hit." : " takes no damage."));
        return;
    }
    FightMessages::Say(who + " takes " + to_string(damage) + (secondaryEffect ? " more" : "") +
                       " damage: " + Standing() + ".");
}

// Names the fighter for the logs; the sentences shown to the player use FightMessages::Name
// instead.
std::string NameplateManager::PlateName() const {
    if (perp) return "Perp " + to_string(perp->id);
    return isKorvan ? "Player" : gameObject()->name;
}

void NameplateManager::InitialiseNameplate(int maxHp, int maxAp, PerpManager* perpDetails, bool isKorvanPlate,
                                           PerpType perpType) {
    maxHealth = maxHp;
    maxArmour = maxAp;
    // For the hero the two arguments are only the current values and the maxima come from Player,
    // so he can enter a fight wounded: 60 passed in with a MaxHealth of 100 gives 60 / 100. For
    // other plates the arguments are both the maximum and the starting value.
    if (isKorvanPlate) {
        if (Player* player = Player::Instance()) {
            maxHealth = player->MaxHealth();
            maxArmour = player->MaxArmour();
        } else {
            engine::Log::Error(
                "NameplateManager: no Player; the hero's plate takes its maxima from its values");
        }
    }
    healthCount = maxHp;
    armourCount = maxAp;
    // Three outcomes: a heavy type sets the flag, a type up to StandardCitizen in the enum's order
    // clears it, and a later type that is not heavy leaves the flag as it was. Reordering PerpType
    // would change which types fall into the second group.
    if (IsHeavyType(perpType))
        isHeavy = true;
    else if (static_cast<int>(perpType) <= static_cast<int>(PerpType::StandardCitizen))
        isHeavy = false;
    // Both flags are cleared before the refresh below, since that refresh may already have to
    // start the defeat of a hero set up with no health.
    defeatStarted_ = false;
    reportedEmptyMaximum_ = false;
    UpdateHpAndApVisuals();
    EndDodge();
    if (perpDetails) {
        perp = engine::Ref<PerpManager>(perpDetails);
        ScaleNameplateFromDistance();
    }
}

// Low means strictly less than a quarter of the maximum: out of 100, 24 plays the low loop and 25
// does not. With a maximum and a value of 0 the comparison is false, so the level counts as ok.
void NameplateManager::PlayLevelAnimations() {
    if (healthAnimator)
        healthAnimator->Play(static_cast<float>(maxHealth) * 0.25f > static_cast<float>(healthCount)
                                 ? "low_endurance_loop"
                                 : "endurance_level_ok");
    if (armourAnimator)
        armourAnimator->Play(static_cast<float>(maxArmour) * 0.25f > static_cast<float>(armourCount)
                                 ? "low_armour_loop"
                                 : "armour_level_ok");
}

void NameplateManager::UpdateHpAndApVisuals() {
    if (isKorvan) {
        SetText(healthText, to_string(healthCount) + " / " + to_string(maxHealth));
        SetText(armourText, to_string(armourCount) + " / " + to_string(maxArmour));
    } else {
        SetText(healthText, to_string(healthCount));
        SetText(armourText, to_string(armourCount));
    }
    PlayLevelAnimations();
    UpdateHpAndApBars();
}

void NameplateManager::UpdateHpAndApBars() {
    // Every refresh comes through here, so the flag keeps the warning to one for each set-up of
    // the plate.
    if (perp && maxHealth == 0 && !reportedEmptyMaximum_) {
        reportedEmptyMaximum_ = true;
        engine::Log::Warning("NameplateManager: " + PlateName() +
                             " has a maximum health of 0; its bar shows empty");
    }
    auto bar = [this](const engine::Ref<engine::GameObject>& object, int32_t max, int32_t current,
                      float axisZ) {
        if (!object) return;
        engine::Transform* t = object->transform();
        if (isKorvan) {
            // The hero's bar shrinks along x, from 1 when full to 0 when empty; a maximum of 0 is
            // handled apart to avoid dividing by zero.
            t->localScale = {max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max), 1, 1};
        } else {
            // A perp's bar is turned instead: m runs from -180 when empty to 0 when full, and
            // axisZ gives the direction. At half health m is 0.5 * 180 - 180 = -90, which turns
            // the health bar to 90 degrees, while half armour turns its bar to -90. The 180 for an
            // empty maximum is the same orientation as -180.
            const float m =
                max == 0 ? 180.0f : static_cast<float>(current) / static_cast<float>(max) * 180.0f - 180.0f;
            t->localEulerAngles = {0, 0, axisZ * m};
        }
    };
    bar(healthBar, maxHealth, healthCount, -1);
    bar(armourBar, maxArmour, armourCount, 1);
    // The rest is for the hero only. Player gets the new values before Defeat runs, so it already
    // holds the zero health when the fight is marked as lost.
    if (!isKorvan) return;
    if (Player* player = Player::Instance()) {
        player->health = healthCount;
        player->armour = armourCount;
    }
    if (healthCount <= 0) Defeat();
}

// Once per set-up of the plate: every later refresh at 0 health would otherwise start another lose
// screen and sound.
void NameplateManager::Defeat() {
    if (defeatStarted_) return;
    defeatStarted_ = true;
    EncounterManager* manager = EncounterManager::Instance();
    // The fight's state changes at once, while the lose screen and its sound wait for deathDelay
    // in the coroutine. Code that reads isPlaying or hasLost during the wait thus finds the fight
    // over.
    if (manager) manager->isPlaying = false;
    if (Encounter::instance) Encounter::instance->hasLost = true;
    if (manager && manager->encounterCore) manager->encounterCore->StopCoreRoutine();
    // This can happen in the middle of CountDownEffects, when an activated effect takes the hero's
    // last health; the loop there checks its index against the list's size for this reason.
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ClearEffectedList();
    StartCoroutine(LoseScreenDelay());
}

engine::Routine NameplateManager::LoseScreenDelay() {
    co_await engine::WaitForSeconds{deathDelay};
    // Looked up after the wait rather than before it, as the encounter may have gone in the
    // meantime. A "Tutorial" preference of 0 brings up the tutorial's lose screen, another value
    // the ordinary one.
    if (Encounter* encounter = Encounter::instance.TryGet())
        Show(engine::Preferences::GetInt("Tutorial") != 0 ? encounter->loseScreen
                                                          : encounter->tutorialLoseScreen,
             true);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMissionFailed();
        audio->StopMusic();
    }
}

void NameplateManager::EndDodge() {
    isDodging = false;
    if (isKorvan) Show(dodgingObj, false);
    dodgeAmount = 0;
}

// Puts the new card's cost on the move counter and ends a dodge left from before, so a dodge never
// carries over into the next card.
void NameplateManager::PlayCard(const BaseCard& cardDetails) {
    ShowMoveCount(to_string(cardDetails.moveCost));
    if (!isDodging) return;
    EndDodge();
    DebugLog("Korvan is no longer dodging");
}

void NameplateManager::AddHealth(int amount) {
    BattleLog("Health before heal " + to_string(healthCount));
    // Capped at the maximum: 90 with 25 added stands at 100 out of 100. The amount told in the
    // message is the one passed in.
    healthCount = std::min(healthCount + amount, maxHealth);
    BattleLog("Health after heal " + to_string(healthCount));
    FightMessages::Say(FightMessages::Name(*this) + " heals " + to_string(amount) + ": " + Standing() + ".");
    UpdateHpAndApVisuals();
}

void NameplateManager::AddArmour(int amount) {
    BattleLog("Armour before repair " + to_string(armourCount));
    armourCount = std::min(armourCount + amount, maxArmour);
    BattleLog("Armour after repair " + to_string(armourCount));
    FightMessages::Say(FightMessages::Name(*this) + " gains " + to_string(amount) + " armour: " + Standing() + ".");
    UpdateHpAndApVisuals();
}

void NameplateManager::SetIsDodging(const MovePtr& move) {
    DebugLog("isDodging set to true");
    isDodging = true;
    // A dodge takes a fixed amount off each hit, not a share. Without a move or an effect the
    // amount is 0, and hits then lose nothing.
    dodgeAmount = move && move->moveEffect ? move->moveEffect->effectValue : 0;
    if (isKorvan) Show(dodgingObj, true);
    FightMessages::Say(FightMessages::Name(*this) + " dodges: each hit does " + to_string(dodgeAmount) +
                       " less until the next move.");
    // SecondayEffectCheck reads the move without testing it, so a null move must stop here.
    if (move) SecondayEffectCheck(move);
}

// Reads the count back from the label. The whole text has to be a number: "12" gives 12, while "12
// ", an empty text or a missing label gives 0 with a warning.
int NameplateManager::ShownMoveCount() const {
    const std::string text = moveCountText ? moveCountText->text : std::string();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("NameplateManager: " + PlateName() + " shows no move count (\"" + text +
                             "\"); 0 is read");
        return 0;
    }
    return value;
}

void NameplateManager::ShowMoveCount(const std::string& text) {
    SetText(moveCountText, text);
}

void NameplateManager::MoveTick(int newMoveCount) {
    // A perp's daze ends when the count equals originalMoveCount, not after a number of ticks.
    // Both daze looks are switched off, whichever was showing, and the stored count is cleared
    // with the flag.
    if (PerpManager* owner = perp.TryGet(); owner && inDaze && newMoveCount == originalMoveCount) {
        originalMoveCount = 0;
        inDaze = false;
        owner->DazeEffect(false);
        owner->PsiDazeEffect(false);
        owner->isDazed = false;
        if (EnvironmentSmokeController* smoke = EnvironmentSmokeController::Instance()) smoke->TurnOffSmoke();
        BattleLog("Perp " + to_string(owner->id) + " is no longer dazed");
        FightMessages::Say(FightMessages::Name(owner) + " is no longer dazed.");
    }
    // The hero's daze, freeze and blindness move on only when his count is 0; ticks at other
    // counts leave them alone.
    if (isKorvan && newMoveCount == 0) {
        PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
        if (inDaze && hero) {
            // A copy, so the loop does not depend on what CancelDaze does to the hand. The daze
            // ends only if the card in play is one of these.
            const auto dazedHand = hero->originKorvanHand;
            for (const auto& card : dazedHand) {
                if (!card || card != hero->playedCardDetails) continue;
                inDaze = false;
                hero->CancelDaze();
                BattleLog("Korvan is no longer dazed");
                FightMessages::Say("Korvan is no longer dazed.");
                break;  // a record dazed in two slots ends the daze once
            }
        }
        // Lowered first and then compared: a count of 1 ends now, and a count of 2 ends the next
        // time the move count is 0. The test of isFrozen comes first, so the count stands still
        // while the hero is not frozen. Blindness below works the same way.
        if (isFrozen && --frozenTurnCount <= 0) {
            isFrozen = false;
            if (hero) hero->CancelFreeze();
            BattleLog("Korvan is no longer frozen");
            FightMessages::Say("Korvan is no longer frozen.");
        }
        if (isBlind && --blindTurnCount <= 0) {
            isBlind = false;
            if (hero) hero->CancelBlind();
            BattleLog("Korvan is no longer blind");
            FightMessages::Say("Korvan can see again.");
        }
    }
    if (moveCountAnimator) moveCountAnimator->SetTrigger("MoveCounterNumberChange");
    ShowMoveCount(to_string(newMoveCount));
    if (isDodging) {
        EndDodge();
        DebugLog("Is no longer dodging");
        BattleLog(perp ? "Perp " + to_string(perp->id) + " is no longer dodging"
                       : "Player is no longer dodging");
    }
    // Comes after the dodge has ended, so a hit that an activated effect deals to this plate is
    // not lessened by it.
    CountDownEffects();
}

void NameplateManager::ClearEffectedList() {
    effectedList.clear();
}

bool NameplateManager::InterrogationCourageEffected(const MovePtr& move) {
    PerpManager* owner = perp.TryGet();
    if (!owner) {
        DebugLog("Perp is null, is this interrogation against a perp?");
        return false;
    }
    // The courage is not held at 0 and may go below it, which is why the result tests for 0 or
    // less: 30 less 30 gives true, 30 less 20 gives false. Without a move or an effect nothing is
    // taken, and the result tells how the courage stands.
    owner->currentCourageCount -= move && move->moveEffect ? move->moveEffect->effectValue : 0;
    return owner->currentCourageCount <= 0;
}

// Clears what is shown and the perp's own flags; the running entries are left to ClearEffectedList
// and the countdown.
void NameplateManager::EndIconsCommon() {
    Show(bleedEffect, false);
    Show(burnEffect, false);
    if (PerpManager* owner = perp.TryGet()) {
        owner->isBleeding = false;
        owner->isBurning = false;
        owner->isBlinded = false;
        owner->BlindEffect(false);
    }
}

// Arrested, dead and surrendered exclude one another, so each of the three methods shows its own
// icon and hides the other two. The clue icon may stand beside an arrest or a surrender, and
// ShowDeadIcon hides it.
void NameplateManager::ShowArrestedIcon() {
    Show(arrestedIcon, true);
    Show(deadIcon, false);
    Show(surrenderIcon, false);
    EndIconsCommon();
}

void NameplateManager::ShowDeadIcon() {
    Show(deadIcon, true);
    Show(arrestedIcon, false);
    Show(surrenderIcon, false);
    Show(clueIcon, false);
    EndIconsCommon();
}

void NameplateManager::ShowSurrenderedIcon() {
    Show(surrenderIcon, true);
    Show(arrestedIcon, false);
    Show(deadIcon, false);
    EndIconsCommon();
}

void NameplateManager::ShowClueIcon() {
    Show(clueIcon, true);
}

void NameplateManager::CancelFreeze() {
    frozenTurnCount = 0;
    isFrozen = false;
}

void NameplateManager::ResetBlindTurnCount() {
    blindTurnCount = 0;
}

void NameplateManager::SetBlindStatus(bool status) {
    isBlind = status;
}

void NameplateManager::OnEnable() {
    PlayLevelAnimations();
}

void NameplateManager::LateUpdate() {
    if (perp) ScaleNameplateFromDistance();
    // The hero's dodge also ends once no card of his is in play, which is checked every frame
    // because no call announces it here. The amount may stay, as DamageTaken reads it only while
    // isDodging is set.
    if (isKorvan && isDodging) {
        EncounterManager* manager = EncounterManager::Instance();
        if (manager && !manager->korvanPlayedCard) {
            isDodging = false;
            Show(dodgingObj, false);
        }
    }
}

// A curve without keys is not set in the scene: the plate keeps its size and height.
void NameplateManager::ScaleNameplateFromDistance() {
    if (scaleCurve.keys.empty() && yHeightCurve.keys.empty()) return;
    // Finding the main camera walks the scenes; the plate keeps the one it found while it stays so.
    if (!mainCamera_ || !mainCamera_->isActiveAndEnabled() || !mainCamera_->CompareTag("MainCamera"))
        mainCamera_ = engine::Ref<engine::Camera>(engine::Camera::main());
    engine::Camera* camera = mainCamera_.TryGet();
    if (!camera) return;
    // Only the distance along z counts, in hundreds of units: a plate 25 units from the camera
    // samples both curves at 0.25.
    const float t = std::fabs(transform()->position().z - camera->transform()->position().z) / 100.0f;
    if (!scaleCurve.keys.empty()) transform()->localScale = engine::Vector3::One() * scaleCurve.Evaluate(t);
    // The extra 0.7 is added to the curve's height, so a heavy fighter's plate is lifted only when
    // there is a height curve. The plate's x and z are kept.
    if (!yHeightCurve.keys.empty())
        transform()->localPosition.y = yHeightCurve.Evaluate(t) + (isHeavy ? 0.7f : 0.0f);
}

// ---------------------------------------------------------------------------------------------------
// Hit resolution

bool NameplateManager::DamageTaken(int damage, const MovePtr& move, bool secondaryEffect) {
    // Returns true when the hit reached health and left it at 0. The order of the steps decides
    // the numbers: 40 physical damage with 50 percent let through is 20, a dodge of 5 leaves 15,
    // armour of 10 takes 10 of that, and health loses 5. A miss returns before health, armour or
    // courage change.
    if (!move) {
        engine::Log::Error("NameplateManager: a hit on " + PlateName() +
                           " came without a move; it is skipped");
        return false;
    }
    if (damage < 0) {
        engine::Log::Warning("NameplateManager: a hit of " + to_string(damage) + " on " + PlateName() +
                             " counts as 0; a hit never heals");
        damage = 0;
    }
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    EffectsAgainstKorvanHandler* heroFeedback = EffectsAgainstKorvanHandler::Instance();
    const bool fromHero = move->FromHero();
    const bool fromPerp = move->FromPerp();
    // A move without an effect counts as Armour, which meets neither of the shields below and does
    // not pierce armour.
    const CardEffect::EffectType effect =
        move->moveEffect ? move->moveEffect->effectType : CardEffect::EffectType::Armour;
    if (heroFeedback) heroFeedback->ResetTriggers();
    // The gas is recognised by comparing the played card's id with the database's card. This
    // stands before the miss roll, so the scenery starts even if the attack misses.
    if (fromHero && hero && hero->playedCardDetails) {
        const CardDatabase* cards = CardDatabase::Instance();
        if (cards && cards->chokeGas && cards->chokeGas->id == hero->playedCardDetails->id)
            if (EnvironmentGrenadeController* grenades = EnvironmentGrenadeController::Instance())
                grenades->TurnOnGrenade(GrenadeTypes::choke);
    }

    // A chance of 0 skips the roll altogether, and damage from a running effect cannot miss.
    if (move->missChance != 0 && !secondaryEffect) {
        int m = move->missChance;
        if (fromPerp && move->originPerp->nameplate) {
            PerpManager& attacker = *move->originPerp;
            const int templateMiss = attacker.perp ? attacker.perp->perpMissChance : 0;
            for (auto& entry : attacker.nameplate->effectedList) {
                if (entry.secondaryEffectType != SecondaryEffectType::Blind) continue;
                // Each Blind entry of the attacker doubles the chance so far and adds his
                // template's: with 10 on the move and 5 in the template, one entry gives 5 + 20 =
                // 25 and a second gives 5 + 50 = 55. The attack also uses up a turn of each such
                // entry, whether it hits or misses.
                m = templateMiss + 2 * m;
                entry.turnEffectCount -= 1;
            }
        }
        // Strictly less: with m at 25, a roll of 24 misses and a roll of 25 hits.
        if (engine::Random::Range(1, 101) < m) {
            BattleLog("Perp missed their attack");
            FightMessages::Say(FightMessages::Origin(*move) + " misses " + FightMessages::Name(*this) + ".");
            DebugLog("<color=green>Perp Missed!</color>");
            if (heroFeedback) heroFeedback->TriggerMissText();
            return false;
        }
    }
    // Placed after the miss roll, so a missed attack gives the perps no courage. It is raised
    // before the shields and the dodge, so it does not depend on how much damage remains.
    if (fromPerp && !secondaryEffect) RaiseCourage(incAllPerpsWhenOneHitsKorvan, move, AreaOfEffect::All);

    auto reduce = [&](const char* heading, float percentage) {
        BattleLog(heading);
        BattleLog("ORIGINAL DAMAGE AMOUNT: " + to_string(damage) +
                  ", reduction percentage as int: " + to_string(static_cast<int>(percentage)));
        // Overwrites the damage itself, so the dodge, the armour and the message below all work
        // with the reduced amount.
        damage = ReduceDamage(damage, percentage);
        BattleLog("NEW DAMAGE: " + to_string(damage));
    };
    // Each shield answers one kind of effect, so an ArmourPiercing hit passes both. Immunity to
    // psychic attacks is tested before the psychic shield and makes the shield irrelevant.
    if (effect == CardEffect::EffectType::Damage && hasDamageReduction) {
        reduce("Physical Damage being reduced", damageReductionPercentage);
    } else if (effect == CardEffect::EffectType::PsiDamage) {
        if (isImmuneToPsychic) {
            damage = 0;
            BattleLog("Perp is immune to psychic attack");
            FightMessages::Say(FightMessages::Name(*this) + " is immune to psychic attacks.");
            DebugLog("Perp is immune to psychic attack");
        } else if (hasPsiDamageReduction) {
            reduce("Psi Damage being reduced", psiDamageReductionPercentage);
        }
    }

    bool gotThrough = false;
    if (isDodging) {
        BattleLog("Damage being dodged, original damage is " + to_string(damage));
        // Worked out before damage is overwritten, and needed again at the end to decide about the
        // secondary effects. With a dodge of 12, a hit of 12 does not get through and a hit of 13
        // gets through with 1.
        gotThrough = damage - dodgeAmount > 0;
        const int left = gotThrough ? damage - dodgeAmount : 0;
        BattleLog("Damage being dodged, new damage is " + to_string(left));
        if (move->targetPerp.IsSet()) RaiseCourage(incForPerpThatHitKorvan, move, AreaOfEffect::Single);
        damage = left;
    }

    // The hero sees a hit or a dodge, and cries out only when the hit meets armour; a perp's plate
    // shows the grenade's scenery and drops the target markers.
    auto feedback = [&](bool meetsArmour) {
        if (move->targetPlayer.IsSet()) {
            if (!heroFeedback) return;
            if (damage < 1) {
                heroFeedback->TriggerDodgedText();
                return;
            }
            heroFeedback->TriggerDamageOverlay();
            if (AudioManager* audio = AudioManager::Instance(); audio && meetsArmour)
                audio->PlayKorvanPainVO();
        } else if (move->AimedAtPerps() && perp) {
            GrenadeScenery(*move, hero);
            if (PerpTargetingHandler* targeting = PerpTargetingHandler::Instance()) targeting->ResetTargets();
        }
    };

    bool downed = false;
    // The courage change depends on the outcome: a fighter brought down by the hero affects all
    // perps, even when a running effect did it, while one who survives affects a single perp, and
    // only for a direct hit. The caller passes the amount for survival, as it differs with and
    // without armour.
    auto hitHealth = [&](int amount, int32_t survivedChange) {
        BattleLog("Health before damage = " + to_string(healthCount));
        healthCount -= amount;
        if (healthCount <= 0) {
            healthCount = 0;
            if (fromHero) RaiseCourage(decAllPerpsWhenOneIsDowned, move, AreaOfEffect::All);
            downed = true;
        } else if (fromHero && !secondaryEffect) {
            RaiseCourage(survivedChange, move, AreaOfEffect::Single);
        }
        BattleLog("Health after damage = " + to_string(healthCount));
    };
    // Without armour, or with a piercing hit, the whole damage goes to health and the armour keeps
    // its value.
    if (armourCount < 1 || effect == CardEffect::EffectType::ArmourPiercing) {
        feedback(false);
        hitHealth(damage, decPerpThatIsHitByKorvanWithNoArmour);
    } else {
        feedback(true);
        BattleLog("Armour before damage = " + to_string(armourCount));
        // A hit equal to the armour takes the other branch and empties it without touching health.
        // With armour at 10, a hit of 15 leaves a rest of 5 for health. When the armour holds the
        // whole hit, hitHealth does not run, so neither of its courage changes is raised.
        if (damage < armourCount) {
            armourCount -= damage;
            BattleLog("Armour after damage = " + to_string(armourCount));
        } else {
            const int rest = damage - armourCount;
            armourCount = 0;
            BattleLog("Armour after damage = 0");
            if (rest >= 1) {
                BattleLog("More damage left over, " + to_string(rest) + " left to come off health");
                hitHealth(rest, decPerpThatIsHitByKorvanButHasArmour);
            }
        }
    }

    // Told before the effects are rolled, so that the sentence about the hit comes before those
    // about what it brought.
    TellHit(damage, secondaryEffect);
    // A hit that was dodged completely brings no effects. One that was not dodged still rolls
    // them, even if a shield or immunity took its damage to 0.
    if (!secondaryEffect && (gotThrough || !isDodging)) SecondayEffectCheck(move);
    UpdateHpAndApVisuals();
    // Settled before the secondary effects were rolled, so what they do to health is not part of
    // the result.
    return downed;
}

// Succeeds when the arrest value is at least the remaining health; armour does not count. A value
// of 30 arrests a fighter at 30 health and fails at 31. A missing move is treated as aimed at a
// single target and not from the hero.
bool NameplateManager::ArrestAttempt(int arrestValue, const MovePtr& move) {
    if (PerpTargetingHandler* targeting = PerpTargetingHandler::Instance()) targeting->ResetTargets();
    const bool fromHero = move && move->FromHero();
    const AreaOfEffect area = move ? move->areaOfEffect : AreaOfEffect::Single;
    // Dodging helps only against an arrest aimed at particular fighters; one aimed at All or
    // AllNonSubdued goes on to the comparison with health.
    if (isDodging && area != AreaOfEffect::All && area != AreaOfEffect::AllNonSubdued) {
        BattleLog(PlateName() + " dodged arrest");
        DebugLog("<color=red>Perp Dodged Arrest!</color>");
        if (fromHero) RaiseCourage(incPerpThatResistsArrest, move, AreaOfEffect::Single);
        return false;
    }
    if (arrestValue >= healthCount) {
        healthCount = 0;
        armourCount = 0;
        UpdateHpAndApVisuals();
        if (fromHero) RaiseCourage(decAllPerpsWhenOneIsArrested, move, AreaOfEffect::All);
        return true;
    }
    BattleLog("Player failed to arrest " + PlateName());
    constexpr int kFailedArrestDamage = 10;
    // The penalty is an ordinary hit, so the move's miss chance, the shields, the dodge and its
    // secondary effects all apply to it. The hero is then charged the same 10 through his own
    // TakeDamage.
    DamageTaken(kFailedArrestDamage, move, false);
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance())
        hero->TakeDamage(kFailedArrestDamage, move);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Secondary effects

void NameplateManager::SecondayEffectCheck(const MovePtr& move) {
    // Needs a move that is not null; DamageTaken and SetIsDodging both test it before they call.
    BattleLog("Secondary effect checks");
    if (move->secondaryEffects.empty()) {
        DebugLog("No Secondary effects for this move");
        return;
    }
    // A copy, so the loop stays valid if applying an effect changes the move's own list.
    const std::vector<SecondaryEffects> entries = move->secondaryEffects;
    for (const SecondaryEffects& entry : entries) {
        const int typeValue = static_cast<int>(entry.secondaryEffectType);
        if (!IsKnownEffectType(entry.secondaryEffectType)) {
            // insert tells whether the value is new, so an unknown type is logged the first time
            // and skipped quietly afterwards.
            if (reportedEffectTypes_.insert(typeValue).second)
                engine::Log::Error("NameplateManager: secondary effect type " + to_string(typeValue) +
                                   " is not known; such effects are skipped");
            continue;
        }
        const int roll = engine::Random::Range(1, 101);
        percentageCheck = roll;
        BattleLog("Percentage check is " + to_string(roll));
        DebugLog("Percentage check is: " + to_string(roll));
        // Each entry has a roll of its own, so one move can bring several effects or none. At 30
        // percent a roll of 30 still applies the effect and 31 does not.
        if (roll > entry.effectPercentage) {
            // A failed roll ends the run of bounces, so its closing sound is played here.
            // RicochetRoutine plays it for a bounce that carries no ricochet entry and so never
            // gets to this roll.
            if (entry.secondaryEffectType == SecondaryEffectType::Ricochet)
                if (AudioManager* audio = AudioManager::Instance()) audio->PlayRicochetEnd();
            DebugLog("Random range wasn't less than or equal to the effect percentage of : " +
                     to_string(entry.effectPercentage));
            continue;
        }
        // The type is not looked at, so this immunity also keeps helpful effects away.
        if (isImmuneToSecondaryEffects) {
            BattleLog("Perp is immune to all secondary effects");
            DebugLog("Perp is immune to all secondary effects");
            continue;
        }
        const std::string name = engine::EnumName(entry.secondaryEffectType);
        BattleLog("Affected by secondary effect " + name);
        DebugLog("Affected by a secondary effect! " + name);
        SecondaryEffectRules::Apply(*this, entry, move);
    }
}

void NameplateManager::TriggerSecondaryEffect(const SecondaryEffects& effect) {
    const std::string name = engine::EnumName(effect.secondaryEffectType);
    if (perp)
        BattleLog("Perp " + to_string(perp->id) + " has the secondary effect " + name + " triggered");
    else
        BattleLog("Secondary effect " + name + " has been triggered");
    SecondaryEffectRules::Activate(*this, effect);
}

// Each running entry is activated on the next N + 1 ticks and removed on tick N + 2.
void NameplateManager::CountDownEffects() {
    // An entry that starts with 1 turn goes to 0 and then -1, is activated both times, and is
    // removed at -2. Going backwards means that erasing at i leaves the indexes still to come in
    // place, and that entries appended by an activation wait for the next tick.
    for (int i = static_cast<int>(effectedList.size()) - 1; i >= 0; --i) {
        // An activation can end the fight and empty the list.
        if (i >= static_cast<int>(effectedList.size())) continue;
        // Worked on as a copy and written back before the activation, which may change the list; a
        // reference into the vector could be left dangling.
        SecondaryEffects entry = effectedList[i];
        entry.turnEffectCount -= 1;
        effectedList[i] = entry;
        if (entry.turnEffectCount >= -1) {
            TriggerSecondaryEffect(entry);
            continue;
        }
        // The count includes the entry that is running out, so 1 means it is the last of its type.
        // With two Bleed entries the first to expire is removed quietly, and End runs for the
        // second.
        const auto sameType = std::count_if(
            effectedList.begin(), effectedList.end(),
            [&](const SecondaryEffects& e) { return e.secondaryEffectType == entry.secondaryEffectType; });
        if (sameType == 1) SecondaryEffectRules::End(*this, entry.secondaryEffectType);
        // Searched for by value instead of erased at i, so this still works if End has already
        // changed the list or taken the entry out.
        auto first = std::find_if(effectedList.begin(), effectedList.end(),
                                  [&](const SecondaryEffects& e) { return SameEntry(e, entry); });
        if (first != effectedList.end()) effectedList.erase(first);
    }
}

// Here damageOverTime holds the percentage that gets through: 25 lets a quarter of a physical hit
// pass. A second shield replaces the percentage of the first and does not add to it, though both
// entries run in the list.
void NameplateManager::AddDamageReductionSecondaryEffect(const SecondaryEffects& effect) {
    effectedList.push_back(effect);
    damageReductionPercentage = static_cast<float>(effect.damageOverTime);
    hasDamageReduction = true;
}

void NameplateManager::AddPsiDamageReductionSecondaryEffect(const SecondaryEffects& effect) {
    effectedList.push_back(effect);
    psiDamageReductionPercentage = static_cast<float>(effect.damageOverTime);
    hasPsiDamageReduction = true;
}

void NameplateManager::AddKorvanIncreaseDamageEffect(const SecondaryEffects& effect) {
    effectedList.push_back(effect);
}

// Takes out every Disarm entry at once, so none is left to count down. The loop runs backwards
// because erasing moves the later entries forward by one.
void NameplateManager::NoLongerDisarmed() {
    hasBeenDisarmed = false;
    for (int i = static_cast<int>(effectedList.size()) - 1; i >= 0; --i)
        if (effectedList[i].secondaryEffectType == SecondaryEffectType::Disarm)
            effectedList.erase(effectedList.begin() + i);
    BattleLog("Player is no longer disarmed");
}

// The move is taken by value so that the coroutine holds its own pointer across the wait. It must
// not be null, as it is used below without a test.
engine::Routine NameplateManager::RicochetRoutine(MovePtr ricochetMove) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRicochetBounce();
    co_await engine::WaitForSeconds{ricochetWaitTime};
    // Resolved only after the wait: a perp that has gone by then is not hit, and the closing sound
    // below is still decided.
    if (PerpManager* target = ricochetMove->targetPerp.TryGet()) target->EffectedByCard(ricochetMove);
    // A bounce too unlikely to bounce on carries no ricochet roll, so nothing else closes the run.
    const bool bouncesOn = std::any_of(
        ricochetMove->secondaryEffects.begin(), ricochetMove->secondaryEffects.end(),
        [](const SecondaryEffects& e) { return e.secondaryEffectType == SecondaryEffectType::Ricochet; });
    if (!bouncesOn)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayRicochetEnd();
}

}  // namespace game
