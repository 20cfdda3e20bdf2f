#include "game/hero/PlayerCharacterManager.h"

#include <algorithm>
#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EnumNames.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerHeadAnimController.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DestroySpeechBubble.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

using CardPtr = std::shared_ptr<BaseCard>;
using std::to_string;

// The distinct records among the cards: a record held in two hand slots is one card.
std::vector<CardPtr> DistinctCards(const std::vector<CardPtr>& cards) {
    std::vector<CardPtr> out;
    for (const CardPtr& c : cards)
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

void Voice(const Move& move) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanVO(move.korvanVOClip);
}

void BenefitText(int value, BenefitTextColour colour) {
    if (PlayerHeadAnimController* head = PlayerHeadAnimController::Instance())
        head->DisplayBenefitText(value, colour);
}

}  // namespace

void PlayerCharacterManager::PlayCard(std::shared_ptr<BaseCard> cardDetails, PerpManager* targetPerp,
                                      std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps) {
    const std::shared_ptr<CardLevel> level = cardDetails ? cardDetails->CurrentLevelRow() : nullptr;
    if (!level || !level->mainEffect) {
        engine::Log::Error("PlayerCharacterManager.PlayCard: " +
                           (cardDetails ? "card " + to_string(cardDetails->id) + " has no level row"
                                        : std::string("no card was given")) +
                           "; nothing is played");
        return;
    }
    if (DestroySpeechBubble* bubble = DestroySpeechBubble::Instance()) bubble->DestroySpeechBubbleObject();
    TutorialSteps();
    CountDownStatusEffects();
    LogPlay(*cardDetails, *level, targetPerp, selectedPerps);

    playedCardDetails = cardDetails;
    if (nameplate) nameplate->PlayCard(*cardDetails);

    auto move = std::make_shared<Move>();
    move->moveCount = move->originalMoveCount =
        cardDetails->hasReducedMoveCost ? cardDetails->reducedMoveCost : cardDetails->moveCost;
    // The move keeps the values the card had when it was played: a weakened move leaves the card as it
    // is, and a bonus that comes off the card as it leaves the hand stays on the move.
    move->moveEffect = std::make_shared<CardEffect>(*level->mainEffect);
    move->originPlayer = engine::Ref<PlayerCharacterManager>(this);
    move->areaOfEffect = cardDetails->areaOfEffect;
    move->secondaryEffects = level->secondaryEffects;
    move->readyStance = cardDetails->korvanReadyStance;
    move->effectType = cardDetails->effectType;
    move->korvanVOClip = cardDetails->korvanVOClip;
    currentMove = move;

    TakeReadyStance(*cardDetails, move);
    SetCameraWaits(*cardDetails, selectedPerps.has_value());
    move->modelAnimState = cardDetails->modelAnimState;
    if (selectedPerps)
        move->selectedPerps = std::move(selectedPerps);
    else if (targetPerp)
        move->targetPerp = engine::Ref<PerpManager>(targetPerp);
    else
        move->targetPlayer = engine::Ref<PlayerCharacterManager>(this);

    if (EncounterManager* manager = EncounterManager::Instance())
        manager->AddMove(move, true);
    else
        engine::Log::Error("PlayerCharacterManager.PlayCard: no EncounterManager; the move is not queued");
    if (nameplate) nameplate->ShowMoveCount(to_string(move->moveCount));
}

void PlayerCharacterManager::TutorialSteps() {
    if (engine::Preferences::GetInt("Tutorial") == 0) {
        if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) {
            tutorial->UnlockCards();
            if (tutorial->progress == TutorialProgress::Part5) {
                if (!readyToDodge) StartCoroutine(UseDodgeCardRoutine());
                if (TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance();
                    hints && hints->useDodgeCardObj)
                    hints->useDodgeCardObj->SetActive(false);
            }
        }
    }
    if (engine::Preferences::GetInt("IsFromNewTutorial") == 1 &&
        engine::Preferences::GetInt("HasDoneNewPatrolTutorial") == 0)
        if (FirstTimePatrol* patrol = FirstTimePatrol::Instance()) patrol->DisablePatrolDescriptionMessage();
}

void PlayerCharacterManager::CountDownStatusEffects() {
    if (startConfusionCounting && --confusionTurnCounter <= 0) {
        isConfused = false;
        startConfusionCounting = false;
        DebugLog("Confusion on Korvan has ended!");
    }
    if (startThiefCounting && --thiefTurnCounter <= 0) {
        CancelThief();
        DebugLog("Thief on Korvan has ended!");
    }
}

void PlayerCharacterManager::LogPlay(
    const BaseCard& card, const CardLevel& level, const PerpManager* targetPerp,
    const std::optional<std::vector<engine::Ref<PerpManager>>>& selectedPerps) const {
    BattleLog("Player played card " + card.cardName + " with a move cost of " + to_string(card.moveCost));
    BattleLog("Card does " + to_string(level.mainEffect->effectValue) + " " +
              engine::EnumName(level.mainEffect->effectType));
    if (targetPerp && !selectedPerps) {
        BattleLog("Attack is against Perp " + to_string(targetPerp->id));
    } else if (selectedPerps && !targetPerp) {
        BattleLog("Attack is against the following:");
        const auto& damage = level.mainEffect->draggingDamage;
        for (size_t i = 0; i < selectedPerps->size(); ++i) {
            const PerpManager* perp = (*selectedPerps)[i].TryGet();
            const std::string amount = damage && i < damage->size() ? to_string((*damage)[i]) : "0";
            BattleLog("Perp " + (perp ? to_string(perp->id) : std::string("(gone)")) + " for " + amount +
                      " damage");
        }
    }
}

void PlayerCharacterManager::TakeReadyStance(const BaseCard& card, const MovePtr& move) const {
    EncounterManager* manager = EncounterManager::Instance();
    ModelAnimationController* model = fpsKorvanAnimController.TryGet();
    if (card.korvanReadyStance == KorvanReadyStance::None) {
        DebugLog("No Korvan ready stance is set for: " + card.cardName + ", ID = " + to_string(card.id));
        if (manager) manager->waitingOnKorvanToBeReady = false;
        return;
    }
    // Only the first-person model's ready animation ends the wait, so without it nothing waits.
    if (!model || !model->isActiveAndEnabled()) {
        DebugLog("No first-person model takes the ready stance of " + card.cardName);
        if (manager) manager->waitingOnKorvanToBeReady = false;
        return;
    }
    // Set first: the stance may be reached at once.
    if (manager) manager->waitingOnKorvanToBeReady = true;
    model->SetReadyStance(card.korvanReadyStance, card.effectType, card.areaOfEffect,
                          card.weaponSelectionState, move);
}

void PlayerCharacterManager::SetCameraWaits(const BaseCard& card, bool withSelection) {
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    if (!camera) return;
    if (!card.isProjectile) {
        float* waits[] = {&camera->firstWait, &camera->secondWait, &camera->thirdWait};
        if (card.meleeWaits.size() < 3)
            engine::Log::Warning("PlayerCharacterManager: card " + to_string(card.id) + " has " +
                                 to_string(card.meleeWaits.size()) +
                                 " melee waits, fewer than three; the camera keeps its own for the rest");
        for (size_t i = 0; i < 3 && i < card.meleeWaits.size(); ++i) *waits[i] = card.meleeWaits[i];
    } else if (withSelection) {
        camera->multiShotWaits = card.multiShotWait;
    } else {
        camera->projectileWait = card.projectileWait;
    }
}

void PlayerCharacterManager::TriggerCardEffect(const MovePtr& move) {
    BattleLog("Player affected by move");
    if (!move || !move->moveEffect) return;
    const int value = move->moveEffect->effectValue;
    switch (move->moveEffect->effectType) {
        case CardEffect::EffectType::Armour:
            SetHeroAnimationState(*move);
            BenefitText(value, BenefitTextColour::Blue);
            if (nameplate) nameplate->AddArmour(value);
            Voice(*move);
            BattleLog("Player adding " + to_string(value) + " armour");
            break;
        case CardEffect::EffectType::Damage:
            BattleLog("Player taking damage of " + to_string(value));
            if (nameplate) nameplate->DamageTaken(value, move, false);
            break;
        case CardEffect::EffectType::Dodge:
            SetHeroAnimationState(*move);
            if (nameplate) nameplate->SetIsDodging(move);
            BattleLog("Player dodging for " + to_string(value));
            Voice(*move);
            DebugLog("<color=\"blue\">Dodge, duck, dip, dive, and KORVAN!</color>");
            break;
        case CardEffect::EffectType::Health:
            if (nameplate) nameplate->AddHealth(value);
            BenefitText(value, BenefitTextColour::Green);
            SetHeroAnimationState(*move);
            Voice(*move);
            BattleLog("Player healing for " + to_string(value));
            break;
        case CardEffect::EffectType::Special:
            DebugLog("Special Type found. Doing Special things");
            if (move->FromPerp() && nameplate) nameplate->DamageTaken(value, move, false);
            break;
        case CardEffect::EffectType::Courage:
            SetHeroAnimationState(*move);
            break;
        case CardEffect::EffectType::CharacterCard:
            SetHeroAnimationState(*move);
            BattleLog("Player attacked by Character card");
            DebugLog("Characte Card type against Korvan, does this exist?");
            break;
        default:
            break;
    }
}

void PlayerCharacterManager::TakeDamage(int damage, const MovePtr& move) {
    if (move && move->FromPerp())
        BattleLog("Player taking damage from Perp " + to_string(move->originPerp->id));
    else
        BattleLog("Player taking damage from failed arrest");
    if (nameplate) nameplate->DamageTaken(damage, move, false);
}

void PlayerCharacterManager::AttackUpFromSecondaryEffect(int percentageIncrease) {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        decks->AttackUpFromSecondary(static_cast<float>(percentageIncrease) / 100.0f);
}

void PlayerCharacterManager::InterruptPlayerMove() {
    if (!currentMove) {
        DebugLog("Interrupt player move failed, no current move");
        return;
    }
    if (nameplate) {
        nameplate->ShowMoveCount(to_string(currentMove->originalMoveCount));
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
        nameplate->ShowMoveCount(to_string(currentMove->originalMoveCount));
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
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance(); decks && !decks->cardPool.empty())
        stolenCardSlot = decks->cardPool.back();
    if (CardManager* slot = stolenCardSlot.TryGet()) slot->gameObject()->SetActive(false);
    isCardStolen = true;
    startThiefCounting = true;
    thiefTurnCounter = turnEffectCount;
}

void PlayerCharacterManager::CancelThief() {
    if (CardManager* slot = stolenCardSlot.TryGet()) slot->gameObject()->SetActive(true);
    startThiefCounting = false;
    isCardStolen = false;
}

engine::Routine PlayerCharacterManager::UseDodgeCardRoutine() {
    co_await engine::EndOfFrame{};
    for (;;) {
        EncounterManager* manager = EncounterManager::Instance();
        EncounterCore* core = manager ? manager->encounterCore.TryGet() : nullptr;
        if (!core || !core->HasKorvanPlayedMove()) break;
        co_await engine::NextFrame{};
    }
    if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) tutorial->UseDodgeEncounterCard();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance(); decks && decks->swapHandsObject)
        if (auto* collider = decks->swapHandsObject->GetComponent<engine::BoxCollider>())
            collider->SetEnabled(false);
    readyToDodge = true;
    if (TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance();
        hints && hints->useDodgeCardObj)
        hints->useDodgeCardObj->SetActive(true);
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

void PlayerCharacterManager::ResetConfusion() {
    isConfused = false;
    startConfusionCounting = false;
    confusionTurnCounter = 0;
}

void PlayerCharacterManager::ToggleNameplate(bool toggle) {
    if (nameplate) nameplate->gameObject()->SetActive(toggle);
}

void PlayerCharacterManager::SetKorvanPose(KorvanPoses korvanPose) {
    if (ModelAnimationController* model = viewedKorvanAnimController.TryGet()) model->SetKorvanPose(korvanPose);
}

void PlayerCharacterManager::EnableCharacter() {
    const Player* player = Player::Instance();
    if (!nameplate || !player) {
        engine::Log::Error("PlayerCharacterManager.EnableCharacter: no hero plate or no Player");
        return;
    }
    nameplate->InitialiseNameplate(player->health, player->armour, nullptr, true, PerpType::NotSet);
}

}  // namespace game
