#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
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

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("nameplate", nameplate);
        v("korvanModel", korvanModel);
        v("korvanBike", korvanBike);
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
    void CancelThief();
    void ResetConfusion();

    // Shows or hides the hero's plate; nothing without one.
    void ToggleNameplate(bool toggle);
    // The plate at the start of a fight: the player's present health and armour.
    void EnableCharacter();
};

}  // namespace game
