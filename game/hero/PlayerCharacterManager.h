#pragma once
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SecondaryEffects.h"
#include "game/encounter/Move.h"

namespace game {

class ModelAnimationController;
class NameplateManager;

// The hero in a fight: the hero's plate, the latest card and move, the first-person model and the
// status effects perps put on the hero. Stays loaded across encounters.
class PlayerCharacterManager : public MonoSingleton<PlayerCharacterManager> {
public:
    engine::Ref<NameplateManager> nameplate;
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

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("nameplate", nameplate);
    }

    // A resolved move aimed at the hero.
    void TriggerCardEffect(const MovePtr& move);
    void TakeDamage(int damage, const MovePtr& move);
    void InterruptPlayerMove();
    void WeakenPlayerMove(int weakenPercentage);

    // Status effects perps put on the hero.
    void Daze(const SecondaryEffects& effect);
    void CancelDaze();
    void Freeze();
    void CancelFreeze();
    void Blind();
    void CancelBlind();
    void Confusion(int turnEffectCount);
    void Thief(int turnEffectCount);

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
    // Calls the same operation on every registered model, in registration order.
    void OnEveryModel(void (ModelAnimationController::*operation)(), bool onlyFirstPerson = false);
};

}  // namespace game
