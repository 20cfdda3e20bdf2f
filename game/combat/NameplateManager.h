#pragma once
// The plate of one combatant, the hero's or a perp's: the combat record and its display.
//   Plate and display      InitialiseNameplate, UpdateHpAndApVisuals, MoveTick, the end icons, defeat
//   Hit resolution         DamageTaken, ArrestAttempt
//   Secondary effects      SecondayEffectCheck, TriggerSecondaryEffect, the countdown, RicochetRoutine
//                          (what each type does is SecondaryEffectRules)
#include <cstdint>
#include <set>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/PerpEnums.h"
#include "game/core/SecondaryEffects.h"
#include "game/encounter/Move.h"

namespace game {

class PerpManager;

class NameplateManager : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> moveCountText;  // the hero's shows "?" between turns
    engine::Ref<engine::TextMesh> healthText;
    engine::Ref<engine::TextMesh> armourText;
    engine::Ref<engine::TextMesh> specialText;  // the trait counter on the hero's plate
    engine::Ref<engine::Animator> healthAnimator;
    engine::Ref<engine::Animator> armourAnimator;
    engine::Ref<engine::Animator> moveCountAnimator;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::GameObject> armourBar;
    bool isKorvan = false;
    int32_t maxHealth = 0;
    int32_t maxArmour = 0;
    int32_t healthCount = 0;
    int32_t armourCount = 0;
    bool isDodging = false;
    engine::Ref<engine::GameObject> dodgingObj;  // shown only on the hero's plate
    engine::Ref<engine::GameObject> burnIcon;
    engine::Ref<engine::GameObject> burnEffect;
    engine::Ref<engine::GameObject> bleedIcon;
    engine::Ref<engine::GameObject> bleedEffect;
    engine::Ref<engine::GameObject> heal;
    engine::Ref<engine::GameObject> mediPack;
    engine::Ref<engine::GameObject> armourPack;
    engine::Ref<engine::GameObject> courage;
    engine::Ref<engine::GameObject> attackUp;
    engine::Ref<engine::GameObject> attackDown;
    bool hasBeenDisarmed = false;
    bool isImmuneToPsychic = false;
    bool isImmuneToStun = false;
    bool isImmuneToSecondaryEffects = false;
    bool isImmuneToFire = false;
    engine::AnimationCurve scaleCurve;    // plate scale by camera depth / 100
    engine::AnimationCurve yHeightCurve;  // plate height by camera depth / 100
    engine::Ref<engine::GameObject> arrestedIcon;
    engine::Ref<engine::GameObject> clueIcon;
    engine::Ref<engine::GameObject> surrenderIcon;
    engine::Ref<engine::GameObject> deadIcon;
    // Courage changes raised by hits on this plate.
    int32_t incAllPerpsWhenOneHitsKorvan = 2;
    int32_t incForPerpThatHitKorvan = 5;
    int32_t decAllPerpsWhenOneIsDowned = -10;
    int32_t decPerpThatIsHitByKorvanButHasArmour = -10;
    int32_t decPerpThatIsHitByKorvanWithNoArmour = -15;
    int32_t incPerpThatResistsArrest = 5;
    int32_t decAllPerpsWhenOneIsArrested = -5;
    float deathDelay = 1.0f;                     // seconds from the hero's defeat to the lose screen
    float ricochetWaitTime = 0.25f;              // seconds before a ricochet bounce lands
    std::vector<SecondaryEffects> effectedList;  // running effects, in the order added
    engine::Ref<PerpManager> perp;               // unset on the hero's plate
    int32_t percentageCheck = 0;                 // the last secondary-effect roll
    int32_t dodgeAmount = 0;                     // taken off each hit while dodging
    bool hasDamageReduction = false;
    float damageReductionPercentage = 0;  // the share of physical damage that gets through
    bool hasPsiDamageReduction = false;
    float psiDamageReductionPercentage = 0;
    bool inDaze = false;
    bool isFrozen = false;
    bool isBlind = false;
    int32_t originalMoveCount = 0;  // perp: the count at which its daze ends; hero: the daze's turns
    int32_t frozenTurnCount = 0;
    int32_t blindTurnCount = 0;
    bool isHeavy = false;  // a heavy rig: the plate sits higher

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("moveCountText", moveCountText);
        v("healthText", healthText);
        v("armourText", armourText);
        v("specialText", specialText);
        v("healthAnimator", healthAnimator);
        v("armourAnimator", armourAnimator);
        v("moveCountAnimator", moveCountAnimator);
        v("healthBar", healthBar);
        v("armourBar", armourBar);
        v("isKorvan", isKorvan);
        v("dodgingObj", dodgingObj);
        v("burnIcon", burnIcon);
        v("burnEffect", burnEffect);
        v("bleedIcon", bleedIcon);
        v("bleedEffect", bleedEffect);
        v("heal", heal);
        v("mediPack", mediPack);
        v("armourPack", armourPack);
        v("courage", courage);
        v("attackUp", attackUp);
        v("attackDown", attackDown);
        v("scaleCurve", scaleCurve);
        v("yHeightCurve", yHeightCurve);
        v("arrestedIcon", arrestedIcon);
        v("clueIcon", clueIcon);
        v("surrenderIcon", surrenderIcon);
        v("deadIcon", deadIcon);
        v("incAllPerpsWhenOneHitsKorvan", incAllPerpsWhenOneHitsKorvan);
        v("incForPerpThatHitKorvan", incForPerpThatHitKorvan);
        v("decAllPerpsWhenOneIsDowned", decAllPerpsWhenOneIsDowned);
        v("decPerpThatIsHitByKorvanButHasArmour", decPerpThatIsHitByKorvanButHasArmour);
        v("decPerpThatIsHitByKorvanWithNoArmour", decPerpThatIsHitByKorvanWithNoArmour);
        v("incPerpThatResistsArrest", incPerpThatResistsArrest);
        v("decAllPerpsWhenOneIsArrested", decAllPerpsWhenOneIsArrested);
        v("deathDelay", deathDelay);
        v("ricochetWaitTime", ricochetWaitTime);
    }

    // Plate and display.
    // The hero's maxima come from the player's level; health and armour start at maxHp and maxAp.
    void InitialiseNameplate(int maxHp, int maxAp, PerpManager* perpDetails, bool isKorvan,
                             PerpType perpType);
    void UpdateHpAndApVisuals();
    void UpdateHpAndApBars();
    void PlayCard(const BaseCard& cardDetails);
    void AddHealth(int amount);
    void AddArmour(int amount);
    void SetIsDodging(const MovePtr& move);
    // One turn of this combatant's queued move, with the move's new count.
    void MoveTick(int newMoveCount);
    void ClearEffectedList();
    bool InterrogationCourageEffected(const MovePtr& move);
    void ShowArrestedIcon();
    void ShowDeadIcon();
    void ShowSurrenderedIcon();
    void ShowClueIcon();
    void CancelFreeze();
    void ResetBlindTurnCount();
    void SetBlindStatus(bool status);
    // The count shown on the plate as a number; 0 (logged) when the label holds none.
    int ShownMoveCount() const;
    void ShowMoveCount(const std::string& text);

    // Hit resolution. True when this hit took health to 0. A secondary hit (bleed, burn, a critical
    // hit on the hero) cannot miss, raises only the downed courage change and rolls no effects.
    bool DamageTaken(int damage, const MovePtr& move, bool secondaryEffect);
    // The hero's arrest card against this perp plate; true when it succeeds.
    bool ArrestAttempt(int arrestValue, const MovePtr& move);

    // Secondary effects.
    void SecondayEffectCheck(const MovePtr& move);
    // One activation of a running or just applied effect.
    void TriggerSecondaryEffect(const SecondaryEffects& effect);
    void AddDamageReductionSecondaryEffect(const SecondaryEffects& effect);
    void AddPsiDamageReductionSecondaryEffect(const SecondaryEffects& effect);
    void AddKorvanIncreaseDamageEffect(const SecondaryEffects& effect);
    void NoLongerDisarmed();
    engine::Routine RicochetRoutine(MovePtr ricochetMove);

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine LoseScreenDelay();
    void ScaleNameplateFromDistance();
    void PlayLevelAnimations();
    void EndDodge();
    void EndIconsCommon();
    void CountDownEffects();
    void Defeat();
    std::string PlateName() const;
    // For the fight's messages: the plate's values, and a hit as it landed.
    std::string Standing() const;
    void TellHit(int damage, bool secondaryEffect) const;

    engine::Ref<engine::Camera> mainCamera_;
    bool defeatStarted_ = false;         // one defeat sequence per set-up of the plate
    bool reportedEmptyMaximum_ = false;  // a perp plate's maximum of 0 is reported once
    std::set<int> reportedEffectTypes_;  // effect types outside the enum, reported once each
};

}  // namespace game
