#include "game/hero/PlayerCharacterManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/presentation/ModelAnimationController.h"

namespace game {

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// The distinct records among the cards: a record held in two hand slots is one card.
std::vector<CardPtr> DistinctCards(const std::vector<CardPtr>& cards) {
    std::vector<CardPtr> out;
    for (const CardPtr& c : cards)
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

}  // namespace

void PlayerCharacterManager::TriggerCardEffect(const MovePtr& move) {
    BattleLog("Player affected by move");
    if (!move || !move->moveEffect) return;
    const int value = move->moveEffect->effectValue;
    switch (move->moveEffect->effectType) {
        case CardEffect::EffectType::Armour:
            if (nameplate) nameplate->AddArmour(value);
            BattleLog("Player adding " + std::to_string(value) + " armour");
            break;
        case CardEffect::EffectType::Damage:
            BattleLog("Player taking damage of " + std::to_string(value));
            if (nameplate) nameplate->DamageTaken(value, move, false);
            break;
        case CardEffect::EffectType::Dodge:
            if (nameplate) nameplate->SetIsDodging(move);
            BattleLog("Player dodging for " + std::to_string(value));
            break;
        case CardEffect::EffectType::Health:
            if (nameplate) nameplate->AddHealth(value);
            BattleLog("Player healing for " + std::to_string(value));
            break;
        case CardEffect::EffectType::Special:
            DebugLog("Special Type found. Doing Special things");
            if (move->FromPerp() && nameplate) nameplate->DamageTaken(value, move, false);
            break;
        case CardEffect::EffectType::CharacterCard:
            BattleLog("Player attacked by Character card");
            break;
        default:
            break;
    }
}

void PlayerCharacterManager::TakeDamage(int damage, const MovePtr& move) {
    if (move && move->FromPerp())
        BattleLog("Player taking damage from Perp " + std::to_string(move->originPerp->id));
    else
        BattleLog("Player taking damage from failed arrest");
    if (nameplate) nameplate->DamageTaken(damage, move, false);
}

void PlayerCharacterManager::InterruptPlayerMove() {
    if (!currentMove) {
        DebugLog("Interrupt player move failed, no current move");
        return;
    }
    if (nameplate) {
        nameplate->ShowMoveCount(std::to_string(currentMove->originalMoveCount));
        nameplate->UpdateHpAndApVisuals();
    }
    if (EncounterManager* manager = EncounterManager::Instance()) manager->InterruptMove(currentMove);
}

void PlayerCharacterManager::WeakenPlayerMove(int weakenPercentage) {
    if (!currentMove) {
        DebugLog("Weaken player move failed, no current move");
        return;
    }
    if (nameplate) {
        nameplate->ShowMoveCount(std::to_string(currentMove->originalMoveCount));
        nameplate->UpdateHpAndApVisuals();
    }
    if (EncounterManager* manager = EncounterManager::Instance())
        manager->WeakenMove(currentMove, weakenPercentage);
}

void PlayerCharacterManager::Daze(const SecondaryEffects& effect) {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    originKorvanHand = decks ? decks->cardsOnDisplay : std::vector<CardPtr>{};
    dazeEffectCount = effect.damageOverTime;
    // The hand and the pile hold the table's own records, so raising a record once raises every copy.
    for (const CardPtr& card : DistinctCards(originKorvanHand)) card->moveCost += dazeEffectCount;
    isDazed = true;
}

void PlayerCharacterManager::CancelDaze() {
    for (const CardPtr& card : DistinctCards(originKorvanHand)) card->moveCost -= dazeEffectCount;
    originKorvanHand.clear();
    isDazed = false;
}

void PlayerCharacterManager::Freeze() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (decks && !decks->cardPool.empty()) {
        const int slot = engine::Random::Range(0, static_cast<int>(decks->cardPool.size()));
        if (decks->cardPool[slot]) {
            decks->cardPool[slot]->isDisabled = true;
            frozenCard = decks->cardPool[slot]->cardInstance;
        }
    }
    isFrozen = true;
}

void PlayerCharacterManager::CancelFreeze() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& slot : decks->cardPool)
            if (slot && frozenCard && slot->cardInstance == frozenCard) slot->isDisabled = false;
    frozenCard.reset();
    isFrozen = false;
    if (nameplate) nameplate->CancelFreeze();
}

void PlayerCharacterManager::Blind() {
    isBlind = true;
}

void PlayerCharacterManager::CancelBlind() {
    isBlind = false;
    if (nameplate) nameplate->ResetBlindTurnCount();
}

void PlayerCharacterManager::Confusion(int turnEffectCount) {
    isConfused = true;
    startConfusionCounting = true;
    confusionTurnCounter = turnEffectCount;
}

void PlayerCharacterManager::Thief(int turnEffectCount) {
    isCardStolen = true;
    startThiefCounting = true;
    thiefTurnCounter = turnEffectCount;
}

void PlayerCharacterManager::OnEveryModel(void (ModelAnimationController::*operation)(),
                                          bool onlyFirstPerson) {
    // A copy: a model may go while the list is walked.
    const auto models = modelAnimationControllers;
    for (const auto& model : models)
        if (model && (!onlyFirstPerson || model->isFpsKorvan)) (model.Get()->*operation)();
}

void PlayerCharacterManager::TurnOffNightstick() {
    OnEveryModel(&ModelAnimationController::TurnOffNightStick);
}
void PlayerCharacterManager::TurnOffBootKnife() {
    OnEveryModel(&ModelAnimationController::TurnOffBootKnife);
}
void PlayerCharacterManager::TurnOffShotgun() {
    OnEveryModel(&ModelAnimationController::TurnOffShotgun);
}
void PlayerCharacterManager::TurnOffMk2Pellator() {
    OnEveryModel(&ModelAnimationController::TurnOffMk2Pellator);
}
void PlayerCharacterManager::TurnOffMk1Pellator() {
    OnEveryModel(&ModelAnimationController::TurnOffMk1Pellator);
}
void PlayerCharacterManager::TurnOffSnubGun() {
    OnEveryModel(&ModelAnimationController::TurnOffSnubGun);
}
void PlayerCharacterManager::TurnOffPikeron() {
    OnEveryModel(&ModelAnimationController::TurnOffPikeron);
}
void PlayerCharacterManager::TurnOffMedPack() {
    OnEveryModel(&ModelAnimationController::TurnOffMedPack);
}
void PlayerCharacterManager::TurnOffArmourPack() {
    OnEveryModel(&ModelAnimationController::TurnOffArmourPack);
}
void PlayerCharacterManager::TurnOffPolygraph() {
    OnEveryModel(&ModelAnimationController::TurnOffPolygraph);
}
void PlayerCharacterManager::TurnOffHandcuffs() {
    OnEveryModel(&ModelAnimationController::TurnOffHandcuffs);
}
void PlayerCharacterManager::TurnOffEMPGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffEMPGrenade);
}
void PlayerCharacterManager::TurnOffFlashBangGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffFlashBangGrenade);
}
void PlayerCharacterManager::TurnOffPlasmaGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffPlasmaGrenade);
}
void PlayerCharacterManager::TurnOffConcussionGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffConcussionGrenade);
}
void PlayerCharacterManager::TurnOffFragGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffFragGrenade);
}
void PlayerCharacterManager::TurnOffSmokeGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffSmokeGrenade);
}
void PlayerCharacterManager::TurnOffChokeGrenade() {
    OnEveryModel(&ModelAnimationController::TurnOffChokeGrenade);
}
void PlayerCharacterManager::TurnOffAllEquipment() {
    OnEveryModel(&ModelAnimationController::TurnOffAllEquipment);
}
void PlayerCharacterManager::TurnOffAllFPSKorvanEquipment() {
    OnEveryModel(&ModelAnimationController::TurnOffAllEquipment, true);
}

void PlayerCharacterManager::ResetKorvanPosition() {
    if (ModelAnimationController* model = fpsKorvanAnimController.TryGet())
        model->transform()->localEulerAngles = {0, 0, 0};
}

}  // namespace game
