#include "game/combat/PerpManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/NameplateManager.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/PlayerCharacterManager.h"

namespace game {

namespace {

using std::to_string;

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void CheckForEnd() {
    if (Encounter* encounter = Encounter::instance.TryGet()) encounter->CheckForEnd();
}

// The damage a move deals this perp: its place in a dragged selection picks the drag damage (the last
// place when it was picked twice), otherwise the effect's value.
int DamageFor(const Move& move, const PerpManager& perp) {
    if (!move.selectedPerps) return move.moveEffect->effectValue;
    const auto& selection = *move.selectedPerps;
    for (int i = static_cast<int>(selection.size()) - 1; i >= 0; --i) {
        if (selection[i].GetObject() != &perp) continue;
        const auto& drag = move.moveEffect->draggingDamage;
        return drag && i < static_cast<int>(drag->size()) ? (*drag)[i] : 0;
    }
    return 0;
}

}  // namespace

void PerpManager::SetUpPerpConfig(int hp, int ap, int courage, bool /*isPlayingScenario*/) {
    const Player* player = Player::Instance();
    const int level = player ? player->level : 1;
    if (isScenarioPerp || level < 2) {
        maxHealth = hp;
        maxArmour = ap;
        maxCourageCount = courage;
    } else {
        maxHealth = hp + levelModifier * level;
        maxArmour = ap >= 1 ? ap + levelModifier * level : ap;
        maxCourageCount = courage + levelModifier * level;
    }
    currentCourageCount = maxCourageCount;
    Unsubscribe();
    CourageChangeEvent::CourageChangeTriggered.Add(this,
                                                   &PerpManager::CourageChangeEvent_CourageChangeTriggered);
    originMissChance = perpMissChance = perp ? perp->perpMissChance : 0;
}

void PerpManager::Unsubscribe() {
    CourageChangeEvent::CourageChangeTriggered.Remove(
        this, &PerpManager::CourageChangeEvent_CourageChangeTriggered);
}

void PerpManager::OnDisable() {
    Unsubscribe();
}

// The event is static: a perp that goes without being disabled must not stay in its list.
void PerpManager::OnDestroy() {
    Unsubscribe();
}

void PerpManager::ShowMoveCount(int count) {
    if (nameplate) nameplate->ShowMoveCount(to_string(count));
}

void PerpManager::StatusVisualsOff() {
    DazeEffect(false);
    PsiDazeEffect(false);
    BlindEffect(false);
}

void PerpManager::EffectedByCard(const MovePtr& move) {
    if (!move || !move->moveEffect || !nameplate) {
        engine::Log::Error("PerpManager: perp " + to_string(id) +
                           " was given a move without an effect or has no plate");
        return;
    }
    const int value = move->moveEffect->effectValue;
    switch (move->moveEffect->effectType) {
        case CardEffect::EffectType::Damage:
        case CardEffect::EffectType::ArmourPiercing: {
            const bool downed = nameplate->DamageTaken(DamageFor(*move, *this), move, false);
            if (!downed) break;
            if (move->moveEffect->isLethal)
                KillPerp();
            else
                KnockOutPerp();
            break;
        }
        case CardEffect::EffectType::Dodge:
            nameplate->SetIsDodging(move);
            BattleLog("Perp " + to_string(id) + " is set to dodging for " + to_string(value));
            break;
        case CardEffect::EffectType::Health:
            if (isDead || isSubdued) break;
            if (isKnockedOut) {
                isKnockedOut = false;
                if (EncounterManager* manager = EncounterManager::Instance()) manager->PerpRecovered(this);
            }
            nameplate->AddHealth(value);
            canAct = true;
            if (perpCollider) perpCollider->SetEnabled(true);
            BattleLog("Perp " + to_string(id) + " has been healed " + to_string(value) + " health");
            break;
        default:
            break;
    }
}

void PerpManager::PickCard(bool /*firstEntry*/) {
    BlindEffect(false);
    isBlinded = false;
    if (nameplate) nameplate->SetBlindStatus(false);
    if (!canAct || perpDeck.empty()) return;
    const auto& card = perpDeck[engine::Random::Range(0, static_cast<int>(perpDeck.size()))];
    if (!card || !card->level || card->level->empty() || !card->level->front()) {
        engine::Log::Error("PerpManager: perp " + to_string(id) +
                           " drew a card without levels; it queues nothing");
        return;
    }
    const CardLevel& row = *card->level->front();
    auto move = std::make_shared<Move>();
    move->originalMoveCount = baseMoveCount + card->moveCost;
    move->moveCount = move->originalMoveCount - reduceAmount;
    if (woundedMovesLeft > 0) {
        move->moveCount += woundedMoveCost;
        --woundedMovesLeft;
    }
    reduceAmount = 0;
    move->originPerp = engine::Ref<PerpManager>(this);
    if (card->target == PerpTarget::Self || card->target == PerpTarget::AllPerps)
        move->targetPerp = engine::Ref<PerpManager>(this);
    else
        move->targetPlayer = engine::Ref<PlayerCharacterManager>(PlayerCharacterManager::Instance());
    move->moveEffect = row.mainEffect;
    move->secondaryEffects = row.secondaryEffects;
    move->missChance = startMissChanceDownCounting ? 0 : perpMissChance + card->missChance;
    move->weaponType = card->weaponType;
    move->weaponName = card->equippedWeapon;
    move->perpTarget = card->target;
    selectedMove = move;
    ShowMoveCount(move->moveCount);
    if (EncounterManager* manager = EncounterManager::Instance()) manager->AddMove(std::move(move), false);
}

// Without an attack animation there is neither a hit moment nor an attack length to wait for: the
// attack lands at once.
void PerpManager::MoveThePerp() {
    engine::Log::Info("Perp " + to_string(id) + " has no attack animation; its attack lands at once");
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager || !manager->encounterCore) return;
    manager->encounterCore->WaitBeforePerpDamageOver();
    manager->encounterCore->PerpAnimationComplete();
}

void PerpManager::KillPerp() {
    // A critical hit, a tick and the blow itself can each down the same perp: it dies once.
    if (isDead) return;
    isDead = true;
    canAct = false;
    if (perpCollider) perpCollider->SetEnabled(false);
    if (EncounterManager* manager = EncounterManager::Instance()) manager->KillPerp(this, isKnockedOut);
    if (nameplate) {
        nameplate->ShowDeadIcon();
        nameplate->ShowMoveCount("0");
        nameplate->healthCount = 0;
    }
    StatusVisualsOff();
    BattleLog("Perp " + to_string(id) + " has been killed");
    CheckForEnd();
}

void PerpManager::KnockOutPerp() {
    // A second knock-out would queue a second revive and count the perp down twice.
    if (isDead || isKnockedOut || isSubdued) return;
    isKnockedOut = true;
    if (perpCollider) perpCollider->SetEnabled(true);
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) manager->KnockoutPerp(this);
    if (nameplate) nameplate->healthCount = 0;
    constexpr int kReviveTicks = 12;
    constexpr int kReviveHealth = 10;
    auto revive = std::make_shared<Move>();
    revive->moveCount = revive->originalMoveCount = kReviveTicks;
    revive->moveEffect->effectType = CardEffect::EffectType::Health;
    revive->moveEffect->effectValue = kReviveHealth;
    revive->originPerp = revive->targetPerp = engine::Ref<PerpManager>(this);
    revive->isKnockedOut = true;
    selectedMove = revive;
    if (manager) manager->AddMove(revive, false);
    ShowMoveCount(kReviveTicks);
    StatusVisualsOff();
    BattleLog("Perp " + to_string(id) + " has been knocked out");
    CheckForEnd();
}

void PerpManager::DiedFromDoT() {
    KillPerp();
}

void PerpManager::Recover(int effectValue) {
    if (!isKnockedOut || isDead || isSubdued) return;
    isKnockedOut = false;
    if (nameplate) nameplate->AddHealth(effectValue);
    if (EncounterManager* manager = EncounterManager::Instance()) {
        for (int i = static_cast<int>(manager->moves.size()) - 1; i >= 0; --i) {
            const MovePtr& m = manager->moves[i];
            if (!m->isKnockedOut || !m->originPerp || m->originPerp->id != id) continue;
            manager->moves.erase(manager->moves.begin() + i);
            manager->PerpRecovered(this);
            break;
        }
    }
    PickCard(false);
}

void PerpManager::HasAdvantage() {
    reduceAmount = 1;
}

void PerpManager::WoundPerp(int woundCount, int moveCostIncrease) {
    if (woundedMovesLeft != 0) {
        DebugLog("Perp already wounded, does not stack wounding.");
        return;
    }
    if (woundCount < 2) return;
    woundedMovesLeft = woundCount - 1;
    woundedMoveCost = moveCostIncrease;
}

void PerpManager::AttackUp(int percentageIncrease, int turnEffectCount) {
    const Player* player = Player::Instance();
    const int level = player ? player->level : 1;
    for (const auto& card : perpDeck) {
        if (!card || !card->level || card->level->empty() || card->hasAttackUpFromSecondary) continue;
        const int rows = static_cast<int>(card->level->size());
        const auto& row = (*card->level)[std::clamp(level, 1, rows) - 1];
        if (!row || row->mainEffect->effectType != CardEffect::EffectType::Damage) continue;
        const int bonus = engine::RoundToInt(percentageIncrease / 100.0 * row->mainEffect->effectValue);
        row->mainEffect->effectValue += bonus;
        card->attackUpFromSecondaryAmount = bonus;
        card->hasAttackUpFromSecondary = true;
    }
    if (nameplate) Show(nameplate->attackUp, true);
    attackUpTurnCounter = turnEffectCount;
    startAttackUpCounting = true;
}

void PerpManager::MissChanceDown(int turnEffectCount) {
    // A second one while the first runs restarts the count; saving the 0 in force would lose the
    // perp's miss chance for good.
    if (!startMissChanceDownCounting) originMissChance = perpMissChance;
    startMissChanceDownCounting = true;
    missChanceTurnCounter = turnEffectCount;
    perpMissChance = 0;
}

void PerpManager::ImmuneToPsychic(int turnEffectCount) {
    startImmuneToPsychicCounting = true;
    immuneToPsychicTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToPsychic = true;
}

void PerpManager::ImmuneToStun(int turnEffectCount) {
    startImmuneToStunCounting = true;
    immuneToStunTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToStun = true;
}

void PerpManager::ImmuneToSecondaryEffects(int turnEffectCount) {
    startImmuneToSecondaryEffectsCounting = true;
    immuneToSecondaryEffectsTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToSecondaryEffects = true;
}

void PerpManager::ImmuneToFire(int turnEffectCount) {
    startImmuneToFireCounting = true;
    immuneToFireTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToFire = true;
}

void PerpManager::InterruptPerpMove() {
    if (!selectedMove) {
        DebugLog("Interrupt not working, perp doesn't have a selected move");
        return;
    }
    if (nameplate) {
        nameplate->ShowMoveCount(to_string(selectedMove->originalMoveCount));
        nameplate->UpdateHpAndApVisuals();
    }
    if (EncounterManager* manager = EncounterManager::Instance()) manager->InterruptMove(selectedMove);
}

void PerpManager::WeakenPerpMove(int weakenPercentage) {
    if (!selectedMove) {
        DebugLog("Weaken not working, perp doesn't have a selected move");
        return;
    }
    if (EncounterManager* manager = EncounterManager::Instance())
        manager->WeakenMove(selectedMove, weakenPercentage);
}

void PerpManager::DazeEffect(bool show) {
    Show(dazeObject, show);
}

void PerpManager::PsiDazeEffect(bool show) {
    Show(psiDazeEffect, show);
}

void PerpManager::BlindEffect(bool show) {
    Show(blindEffect, show);
}

void PerpManager::CourageChangeEvent_CourageChangeTriggered(engine::Object* /*sender*/,
                                                            const CourageEventArgs& e) {
    if (isKnockedOut || isSubdued || isDead) return;
    if (!e.isFromTrait) {
        if (!e.move || e.move == previousAffectingMove) return;
        const Move& move = *e.move;
        const auto self = [this](const engine::Ref<PerpManager>& ref) { return ref.GetObject() == this; };
        const bool concerned =
            e.areaOfEffect == AreaOfEffect::All || move.areaOfEffect == AreaOfEffect::All ||
            move.areaOfEffect == AreaOfEffect::AllNonSubdued || self(move.targetPerp) ||
            self(move.originPerp) ||
            (move.selectedPerps && std::any_of(move.selectedPerps->begin(), move.selectedPerps->end(), self));
        if (!concerned) return;
    }
    previousAffectingMove = e.move;
    currentCourageCount = std::min(maxCourageCount, currentCourageCount + e.courageChange);
    if (currentCourageCount > 0) return;
    currentCourageCount = 0;
    if (!nameplate || nameplate->healthCount <= 0) return;
    Surrender();
    if (hasClueCard) nameplate->ShowClueIcon();
}

void PerpManager::Surrender() {
    isSubdued = true;
    canAct = false;
    DebugLog("Surrenderring");
    nameplate->ShowSurrenderedIcon();
    if (perpCollider) perpCollider->SetEnabled(false);
    nameplate->ShowMoveCount("0");
    if (EncounterManager* manager = EncounterManager::Instance()) manager->PerpSurrendered(this);
    StatusVisualsOff();
}

}  // namespace game
