#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SecondaryEffects.h"
#include "game/encounter/Move.h"
#include "game/presentation/KorvanPoses.h"

namespace game {

class CardManager;
class ModelAnimationController;
class NameplateManager;
class PerpManager;

// The hero in a fight: the hero's plate, the latest card and move, the hero's models and the status
// effects perps put on the hero. Stays loaded across encounters.
class PlayerCharacterManager : public MonoSingleton<PlayerCharacterManager> {
public:
    engine::Ref<NameplateManager> nameplate;
    engine::Ref<engine::GameObject> korvanModel;  // the full-body model of loading screens and cutscenes
    engine::Ref<engine::GameObject> korvanBike;
    std::shared_ptr<BaseCard> playedCardDetails;  // the card of the latest play
    std::vector<engine::Ref<ModelAnimationController>> modelAnimationControllers;
    engine::Ref<ModelAnimationController> fpsKorvanAnimController;
    engine::Ref<ModelAnimationController> viewedKorvanAnimController;
    bool isDazed = false;
    bool isFrozen = false;
    bool isBlind = false;
    bool isConfused = false;
    bool isCardStolen = false;
    std::vector<std::shared_ptr<BaseCard>> originKorvanHand;  // the hand when the daze began
    MovePtr currentMove;                                      // the latest move; replaced by the next play
    int dazeEffectCount = 0;
    std::shared_ptr<BaseCard> frozenCard;
    bool startConfusionCounting = false;
    int confusionTurnCounter = 0;
    bool startThiefCounting = false;
    int thiefTurnCounter = 0;
    engine::Ref<CardManager> stolenCardSlot;
    bool readyToDodge = false;  // the tutorial's dodge step has been reached

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("nameplate", nameplate);
        v("korvanModel", korvanModel);
        v("korvanBike", korvanBike);
    }

    // The hero's plate stays hidden until the hero arrives at a fight.
    void Awake() override;

    // The card released on a target becomes the hero's move and joins the queue. With neither a perp nor
    // a selection the card acts on the hero; a selection wins over a perp.
    void PlayCard(std::shared_ptr<BaseCard> cardDetails, PerpManager* targetPerp,
                  std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps);
    // A resolved move aimed at the hero.
    void TriggerCardEffect(const MovePtr& move);
    void TakeDamage(int damage, const MovePtr& move);
    // An attack-up effect on a hero's move: the damage cards in hand hit harder until played.
    void AttackUpFromSecondaryEffect(int percentageIncrease);
    void InterruptPlayerMove();
    void WeakenPlayerMove(int weakenPercentage);

    // Status effects perps put on the hero's hand. Every end is safe to call while its effect is off.
    // Daze: every card in hand costs the effect's damageOverTime more until one of them is played.
    void Daze(const SecondaryEffects& effect);
    void CancelDaze();
    // Freeze: the card at a random hand position cannot be picked up.
    void Freeze();
    void CancelFreeze();
    // Blind: the hand's faces are hidden.
    void Blind();
    void CancelBlind();
    // Confusion: every card played redraws the whole hand, for turnEffectCount - 1 plays.
    void Confusion(int turnEffectCount);
    void ResetConfusion();
    // Thief: the last hand slot is taken away for turnEffectCount plays.
    void Thief(int turnEffectCount);
    void CancelThief();

    // The hero's plate and models.
    void ToggleNameplate(bool toggle);
    // The plate at the start of a fight, and again after a continue: the player's present health and
    // armour against the level's maxima.
    void EnableCharacter();
    // The full-body model of loading screens, cut-scenes and the menu takes the pose.
    void SetKorvanPose(KorvanPoses korvanPose);

    // The tutorial's dodge lesson: once the hero's move has resolved, only the dodge card is left.
    engine::Routine UseDodgeCardRoutine();

    // The hero's props on every registered model, hidden when the animation state that used them ends.
    void TurnOffNightstick();
    void TurnOffBootKnife();
    void TurnOffShotgun();
    void TurnOffMk2Pellator();
    void TurnOffMk1Pellator();
    void TurnOffSnubGun();
    void TurnOffPikeron();
    void TurnOffMedPack();
    void TurnOffArmourPack();
    void TurnOffPolygraph();
    void TurnOffHandcuffs();
    void TurnOffEMPGrenade();
    void TurnOffFlashBangGrenade();
    void TurnOffPlasmaGrenade();
    void TurnOffConcussionGrenade();
    void TurnOffFragGrenade();
    void TurnOffSmokeGrenade();
    void TurnOffChokeGrenade();
    void TurnOffAllEquipment();
    void TurnOffAllFPSKorvanEquipment();
    // The first-person model faces ahead again after turning towards a thrown weapon's target.
    void ResetKorvanPosition();

private:
    // The main hand's slot at a hand position; null when there is none.
    static CardManager* MainSlot(size_t position);
    void CountDownStatusEffects();
    void TutorialSteps();
    void LogPlay(const BaseCard& card, const CardLevel& level, const PerpManager* targetPerp,
                 const std::optional<std::vector<engine::Ref<PerpManager>>>& selectedPerps) const;
    void TakeReadyStance(const BaseCard& card, const MovePtr& move) const;
    static void SetCameraWaits(const BaseCard& card, bool withSelection);
    // Calls the same operation on every registered model, in registration order.
    void OnEveryModel(void (ModelAnimationController::*operation)(), bool onlyFirstPerson = false);
};

}  // namespace game
