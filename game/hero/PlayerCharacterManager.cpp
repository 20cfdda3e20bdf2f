/*
 * Turns a played card into a Move for the encounter's queue and applies to the hero what moves and
 * status effects do to him. PlayCard builds the move, keeps it as currentMove and passes it to
 * EncounterManager; InterruptPlayerMove and WeakenPlayerMove later act on that same move.
 * TriggerCardEffect and TakeDamage send results to the nameplate. Daze, freeze, blind, confusion
 * and thief each set a flag and have a counterpart that undoes them, mostly by working on the
 * slots of KorvanDeckManager's cardPool; confusion and thief also run out by themselves, counted
 * in cards played. The rest passes poses and equipment changes on to the hero's models.
 */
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
#include "game/encounter/FightMessages.h"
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

void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Voice(const Move& move) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanVO(move.korvanVOClip);
}

void BenefitText(int value, BenefitTextColour colour) {
    if (PlayerHeadAnimController* head = PlayerHeadAnimController::Instance())
        head->DisplayBenefitText(value, colour);
}

}  // namespace

// The plate starts hidden and stays so until something calls ToggleNameplate(true).
void PlayerCharacterManager::Awake() {
    ToggleNameplate(false);
}

// The order matters in several places: the card is checked before anything changes, the status
// counters run before the new move exists, and the move is filled in before it is queued. A
// selection of perps wins over a single target, and with neither the move is aimed at the hero
// himself.
void PlayerCharacterManager::PlayCard(std::shared_ptr<BaseCard> cardDetails, PerpManager* targetPerp,
                                      std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps) {
    // The level row supplies the effects, so a card without one, or without a main effect on it,
    // is refused here. LogPlay and the copy of the effect below rely on this check and read
    // mainEffect untested.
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
    // Logged before the selection is moved into the move further down; afterwards the list of
    // perps would no longer be here to read.
    LogPlay(*cardDetails, *level, targetPerp, selectedPerps);

    playedCardDetails = cardDetails;
    if (nameplate) nameplate->PlayCard(*cardDetails);

    auto move = std::make_shared<Move>();
    // Both counts start from the cost actually paid. A card of cost 4 reduced to 2 gives 2 for
    // each, and 2 is also what the plate shows if the move is interrupted or weakened later.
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

    FightMessages::NameMove(move, cardDetails->cardName);
    // Said only once the targets are on the move, because the sentence is put together from the
    // move itself.
    FightMessages::Say("Korvan plays " + cardDetails->cardName + " on " + FightMessages::Targets(*move) +
                       ": it lands in " + to_string(move->moveCount) + " s.");
    if (EncounterManager* manager = EncounterManager::Instance())
        manager->AddMove(move, true);
    else
        engine::Log::Error("PlayerCharacterManager.PlayCard: no EncounterManager; the move is not queued");
    if (nameplate) nameplate->ShowMoveCount(to_string(move->moveCount));
}

// Two separate tutorials are served. The first runs while the Tutorial preference is 0 and starts
// the dodge lesson in Part5; the second concerns the patrol tutorial and only takes its message
// away.
void PlayerCharacterManager::TutorialSteps() {
    if (engine::Preferences::GetInt("Tutorial") == 0) {
        if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) {
            tutorial->UnlockCards();
            if (tutorial->progress == TutorialProgress::Part5) {
                // The routine shows the dodge hint again when it ends. Since it first waits for
                // the end of the frame, hiding the hint just below does not undo its work.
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

// Runs once for each card that PlayCard accepts, so a turn here means a card played. The count
// drops before the card is handled: a confusion of 2 goes to 1 with the first card and to 0 with
// the second, which is therefore already played without it.
void PlayerCharacterManager::CountDownStatusEffects() {
    // The flag is tested first, so the counter is lowered only while the effect runs. Testing for
    // 0 or less also ends an effect that was started with a count of 0 at the next card.
    if (startConfusionCounting && --confusionTurnCounter <= 0) {
        isConfused = false;
        startConfusionCounting = false;
        DebugLog("Confusion on Korvan has ended!");
    }
    // Ends through CancelThief, not by clearing the flags here, because the hidden slot has to be
    // shown again as well.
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
    // A target and a selection exclude each other here. A card with neither, one the hero plays on
    // himself, gets no line about an attack.
    if (targetPerp && !selectedPerps) {
        BattleLog("Attack is against Perp " + to_string(targetPerp->id));
    } else if (selectedPerps && !targetPerp) {
        BattleLog("Attack is against the following:");
        const auto& damage = level.mainEffect->draggingDamage;
        for (size_t i = 0; i < selectedPerps->size(); ++i) {
            const PerpManager* perp = (*selectedPerps)[i].TryGet();
            // draggingDamage is matched to the selection by position. With two values for three
            // perps, the third is logged with 0.
            const std::string amount = damage && i < damage->size() ? to_string((*damage)[i]) : "0";
            BattleLog("Perp " + (perp ? to_string(perp->id) : std::string("(gone)")) + " for " + amount +
                      " damage");
        }
    }
}

// Decides whether the encounter has to wait for an animation. Each way out writes
// waitingOnKorvanToBeReady, so a value left by an earlier card cannot carry over to this one.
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

// Gives the camera the timings of this card. Melee cards use up to three separate waits whether or
// not perps were selected; for projectiles the selection decides between the multi-shot waits and
// the single one.
void PlayerCharacterManager::SetCameraWaits(const BaseCard& card, bool withSelection) {
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    if (!camera) return;
    if (!card.isProjectile) {
        // Pointers to the three fields let the loop fill them by position. A card with two waits
        // sets firstWait and secondWait and leaves thirdWait as it was; a fourth value would be
        // ignored.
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

// Applies the main effect of a move that has landed on the hero. A missing move or effect is
// dropped after the first log line. The amount is the one stored on the move, not the card's
// present value, so changes made to the move's effect in the meantime count.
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
        // Hurts the hero only when the move came from a perp; for his own special moves nothing
        // further happens here.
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

// A move from a perp names its attacker in the log; a null move, or one from elsewhere, is logged
// as a failed arrest. The damage goes to the plate in both cases, with the move passed on as it
// came.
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

// Puts the count the move started with back on the plate, then lets the manager interrupt the
// move. currentMove is not cleared here, so it still points at the interrupted move afterwards.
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

// Follows the same path as InterruptPlayerMove, except that the manager is given the percentage to
// weaken by. The card itself keeps its values, since PlayCard gave the move its own copy of the
// effect.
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

// Gives the slot at a hand position, or null when there is no deck manager, the position lies
// beyond the pool or the slot is gone. Daze uses it to get from a card in cardsOnDisplay to the
// slot at the same index.
CardManager* PlayerCharacterManager::MainSlot(size_t position) {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    return decks && position < decks->cardPool.size() ? decks->cardPool[position].TryGet() : nullptr;
}

// Raises the cost of the cards in hand and remembers what is needed to take it back: the cards
// themselves and the amount. CancelDaze relies on both, so neither may change while the daze
// lasts.
void PlayerCharacterManager::Daze(const SecondaryEffects& effect) {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) engine::Log::Error("PlayerCharacterManager.Daze: no KorvanDeckManager; no card is dazed");
    isDazed = true;
    // Holding the card pointers keeps the records alive and reachable even after the hand has been
    // redrawn.
    originKorvanHand = decks ? decks->cardsOnDisplay : std::vector<CardPtr>{};
    dazeEffectCount = effect.damageOverTime;
    // Position by position, so a record held twice is raised twice; the end lowers it as often.
    for (const CardPtr& card : originKorvanHand)
        if (card) card->moveCost += dazeEffectCount;
    // Shown once all are raised: a record's first slot shows both raises too.
    for (size_t i = 0; i < originKorvanHand.size(); ++i) {
        CardManager* slot = originKorvanHand[i] ? MainSlot(i) : nullptr;
        if (!slot) continue;
        slot->ShowMoveCost();
        ShowObject(slot->dazeEffect, true);
    }
}

void PlayerCharacterManager::CancelDaze() {
    // Each raise comes off its record wherever the card is now: in hand, in the pile or drawn again.
    for (const CardPtr& card : originKorvanHand)
        if (card) card->moveCost -= dazeEffectCount;
    // Every slot, not only those still holding their card: a dazed card drawn again shows its cost too.
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& ref : decks->cardPool)
            if (CardManager* slot = ref.TryGet()) {
                slot->ShowMoveCost();
                ShowObject(slot->dazeEffect, false);
            }
    // Emptying the list is what makes a second call harmless to the costs: with no cards left in
    // it, nothing is lowered again.
    originKorvanHand.clear();
    isDazed = false;
    if (nameplate) nameplate->inDaze = false;
}

// Picks one card of the hand at random and freezes the slots that show it. isFrozen is set before
// the hand is looked at, so it also stands when no card could be picked; CancelFreeze clears it
// either way.
void PlayerCharacterManager::Freeze() {
    isFrozen = true;
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks || decks->cardsOnDisplay.empty()) {
        engine::Log::Error("PlayerCharacterManager.Freeze: no hand to freeze a card of");
        return;
    }
    const int position = engine::Random::Range(0, static_cast<int>(decks->cardsOnDisplay.size()));
    frozenCard = decks->cardsOnDisplay[static_cast<size_t>(position)];
    if (!frozenCard) {
        engine::Log::Warning("PlayerCharacterManager.Freeze: hand position " + to_string(position) +
                             " holds no card; nothing is frozen");
        return;
    }
    for (const auto& ref : decks->cardPool)
        if (CardManager* slot = ref.TryGet(); slot && slot->cardInstance == frozenCard) slot->SetFrozen(true);
}

void PlayerCharacterManager::CancelFreeze() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        bool stillInHand = false;
        // A frozen slot whose card a redraw replaced thaws too, or it would stay frozen for good.
        for (const auto& ref : decks->cardPool) {
            CardManager* slot = ref.TryGet();
            if (!slot) continue;
            // The test for frozenCard keeps empty slots from matching when no card was frozen, as
            // two null pointers would compare equal.
            const bool holdsIt = frozenCard && slot->cardInstance == frozenCard;
            stillInHand = stillInHand || holdsIt;
            if (holdsIt || slot->isFrozen) slot->SetFrozen(false);
        }
        // Worth a note only if a card really was frozen and none of the slots shows it any more.
        if (isFrozen && frozenCard && !stillInHand)
            engine::Log::Info("PlayerCharacterManager.CancelFreeze: card " + to_string(frozenCard->id) +
                              " is no longer in the hand; its slot was thawed where it stood");
    }
    frozenCard.reset();
    isFrozen = false;
    if (nameplate) nameplate->CancelFreeze();
}

// Hides the card visuals slot by slot. Costs and card records are not touched here, and
// CancelBlind is the way back.
void PlayerCharacterManager::Blind() {
    isBlind = true;
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& ref : decks->cardPool)
            if (CardManager* slot = ref.TryGet()) slot->RemoveVisualsOnCard();
}

// Restores the slots and then the plate, whose turn count is reset together with its status so
// that the two agree.
void PlayerCharacterManager::CancelBlind() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& ref : decks->cardPool)
            if (CardManager* slot = ref.TryGet()) slot->ReturnVisualsOnCard();
    isBlind = false;
    if (nameplate) {
        nameplate->ResetBlindTurnCount();
        nameplate->SetBlindStatus(false);
    }
}

// The counter is overwritten, not added to: a new confusion of 3 with 1 turn left runs for 3. The
// counting itself is done in CountDownStatusEffects.
void PlayerCharacterManager::Confusion(int turnEffectCount) {
    startConfusionCounting = true;
    isConfused = true;
    confusionTurnCounter = turnEffectCount;
}

// Ends the confusion early. The counter may keep its old value, because it is not read while
// startConfusionCounting is false and Confusion sets it afresh.
void PlayerCharacterManager::ResetConfusion() {
    isConfused = false;
    startConfusionCounting = false;
}

// Takes the last slot of the pool away by switching its object off. The slot is remembered, so
// CancelThief shows the very one that was hidden even if the pool has changed since.
void PlayerCharacterManager::Thief(int turnEffectCount) {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance(); decks && !decks->cardPool.empty())
        stolenCardSlot = decks->cardPool.back();
    if (CardManager* slot = stolenCardSlot.TryGet())
        slot->gameObject()->SetActive(false);
    else
        engine::Log::Error("PlayerCharacterManager.Thief: no hand slot to take; only the count runs");
    startThiefCounting = true;
    isCardStolen = true;
    thiefTurnCounter = turnEffectCount;
}

void PlayerCharacterManager::CancelThief() {
    if (CardManager* slot = stolenCardSlot.TryGet()) slot->gameObject()->SetActive(true);
    startThiefCounting = false;
    isCardStolen = false;
}

void PlayerCharacterManager::ToggleNameplate(bool toggle) {
    if (nameplate) nameplate->gameObject()->SetActive(toggle);
}

// Fills the plate with the player's health and armour. Showing it is a separate step, done through
// ToggleNameplate.
void PlayerCharacterManager::EnableCharacter() {
    const Player* player = Player::Instance();
    if (!nameplate || !player) {
        engine::Log::Error(std::string("PlayerCharacterManager.EnableCharacter: no ") +
                           (nameplate ? "Player" : "hero plate") + "; the plate is not set up");
        return;
    }
    nameplate->InitialiseNameplate(player->health, player->armour, nullptr, true, PerpType::NotSet);
}

// Poses go to the full-body model, while ready stances and ResetKorvanPosition use the
// first-person one.
void PlayerCharacterManager::SetKorvanPose(KorvanPoses korvanPose) {
    if (ModelAnimationController* model = viewedKorvanAnimController.TryGet())
        model->SetKorvanPose(korvanPose);
    else
        engine::Log::Warning("PlayerCharacterManager.SetKorvanPose: no full-body model to take pose " +
                             engine::EnumName(korvanPose));
}

// Leads the tutorial from the card just played to the dodge card. It waits until the hero's move
// is no longer reported as played, has the tutorial bring up the dodge encounter card, blocks the
// swapping of hands and shows the hint.
engine::Routine PlayerCharacterManager::UseDodgeCardRoutine() {
    // TutorialSteps starts this before PlayCard has queued its move. Waiting for the end of the
    // frame lets that happen first; otherwise the loop could find no move and stop at once.
    co_await engine::EndOfFrame{};
    for (;;) {
        // Looked up again on each pass, since either object may go between frames. If one is
        // missing the wait ends and the lesson carries on.
        EncounterManager* manager = EncounterManager::Instance();
        EncounterCore* core = manager ? manager->encounterCore.TryGet() : nullptr;
        if (!core || !core->HasKorvanPlayedMove()) break;
        co_await engine::NextFrame{};
    }
    if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) tutorial->UseDodgeEncounterCard();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance(); decks && decks->swapHandsObject)
        if (auto* collider = decks->swapHandsObject->GetComponent<engine::BoxCollider>())
            collider->SetEnabled(false);
    // From here on TutorialSteps no longer starts this routine.
    readyToDodge = true;
    if (TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance();
        hints && hints->useDodgeCardObj)
        hints->useDodgeCardObj->SetActive(true);
}

// Calls one method, given as a member pointer, on each model that still exists, or only on those
// marked isFpsKorvan. The TurnOff methods below all go through here, so a new piece of equipment
// needs just its ModelAnimationController method and one such line.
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
// Leaves the equipment on the other models as it is; only the first-person ones are cleared.
void PlayerCharacterManager::TurnOffAllFPSKorvanEquipment() {
    OnEveryModel(&ModelAnimationController::TurnOffAllEquipment, true);
}

// Resets the first-person model's local rotation to zero; its place in the scene is not changed.
void PlayerCharacterManager::ResetKorvanPosition() {
    if (ModelAnimationController* model = fpsKorvanAnimController.TryGet())
        model->transform()->localEulerAngles = {0, 0, 0};
}

}  // namespace game
