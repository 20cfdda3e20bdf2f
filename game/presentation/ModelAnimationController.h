#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/CardEnums.h"
#include "game/encounter/Move.h"
#include "game/presentation/KorvanPoses.h"

namespace game {

// One hero model's controller: the first-person fight model or the full-body one. It shows and hides
// the props the hero holds and plays the model's animator states; on the first-person model every
// played card becomes a ready stance, whose animation ends the encounter's wait for it.
class ModelAnimationController : public engine::Behaviour {
public:
    using Prop = engine::Ref<engine::GameObject>;

    engine::Ref<engine::Animator> korvanAnimator;  // the model's own animator when not set
    bool isFpsKorvan = false;
    bool isViewedKorvan = false;
    Prop nightstick;
    Prop bootKnife;
    Prop shotgun;
    Prop mk2Pellator;
    Prop snubGun;
    Prop pikeron;
    Prop medPack;
    Prop armourPack;
    Prop polygraph;
    Prop handcuffs;
    Prop mk1Pellator;
    Prop empGrenade;
    Prop flashBangGrenade;
    Prop plasmaGrenade;
    Prop concussionGrenade;
    Prop fragGrenade;
    Prop smokeGrenade;
    Prop chokeGrenade;
    // The shot-setting displays of three weapons: the Mk2 sidearm's lights, the shotgun's two rows.
    std::vector<Prop> mk2PellatorLights;
    std::vector<Prop> arbitratorLightsLeft;
    std::vector<Prop> arbitratorLightsRight;
    bool readyForLightChanges = false;
    bool readyForNeedleChanges = false;
    WeaponSelectionState currentShotSelection = WeaponSelectionState::NotSet;
    WeaponSelectionState currentMk1ShotSelection = WeaponSelectionState::NotSet;
    WeaponSelectionState arbitratorCurrentShotSelection = WeaponSelectionState::NotSet;
    static constexpr const char* korvanAnimatorStateString = "State";
    int poseIndex = 1;  // the next pose of the developer keys
    // The voice clip last handed over per weapon, so that a line is not repeated on the next card.
    std::string previousHandgunClip;
    std::string previousMk1Clip;
    std::string previousWidowmakerClip;
    std::string previousPikeronClip;
    std::string previousSnubbgunClip;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("korvanAnimator", korvanAnimator);
        v("isFpsKorvan", isFpsKorvan);
        v("isViewedKorvan", isViewedKorvan);
        v("nightstick", nightstick);
        v("bootKnife", bootKnife);
        v("shotgun", shotgun);
        v("mk2Pellator", mk2Pellator);
        v("snubGun", snubGun);
        v("pikeron", pikeron);
        v("medPack", medPack);
        v("armourPack", armourPack);
        v("polygraph", polygraph);
        v("handcuffs", handcuffs);
        v("mk1Pellator", mk1Pellator);
        v("empGrenade", empGrenade);
        v("flashBangGrenade", flashBangGrenade);
        v("plasmaGrenade", plasmaGrenade);
        v("concussionGrenade", concussionGrenade);
        v("fragGrenade", fragGrenade);
        v("smokeGrenade", smokeGrenade);
        v("chokeGrenade", chokeGrenade);
        v("mk2PellatorLights", mk2PellatorLights);
        v("arbitratorLightsLeft", arbitratorLightsLeft);
        v("arbitratorLightsRight", arbitratorLightsRight);
        v("poseIndex", poseIndex);
    }

    void Awake() override;
    void Update() override;

    // The animation variant of a move: the animator's integer "State".
    void SetAnimationState(ModelAnimationState state);
    // The ready stance of a played card: its prop, ready state, ready sound, voice line and glow. A
    // stance whose ready state the animator lacks is logged and the encounter stops waiting for it.
    void SetReadyStance(KorvanReadyStance stance, EffectType effectType, AreaOfEffect areaOfEffect,
                        WeaponSelectionState weaponSelectionState, MovePtr move);
    // The full-body model's pose: its prop and its state; other models ignore it.
    void SetKorvanPose(KorvanPoses korvanPose);

    // The shot settings the weapons' displays show; only the first-person model keeps them.
    void SetStradonMk2Lights(WeaponSelectionState selection);
    void SetArbitratorLights(WeaponSelectionState selection);
    void SetStradonMk1Needle(WeaponSelectionState selection);
    void SetReadyForLightChanges();
    void SetReadyForNeedleChanges();
    // The displays run down, then count up to the new setting with the gun's charge sound.
    engine::Routine PellatorMk2LightRoutine(int lightCount, float delay);
    engine::Routine ArbitratorLightRoutine(int lightCount, float delay);
    engine::Routine PellatorMK1NeedleRoutine(int needleIndex);

    // Each hides one prop and does nothing else.
    void TurnOffNightStick();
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
    void TurnOffAllGrenades();
    // Every prop but the armour pack, then the charged glows.
    void TurnOffAllEquipment();
    void ResetKorvanPose();
    void PlaySideKick();
    void PlayFrontKick();

    // The pose's state name: the member's name with "Pose" before any "_A" or "_B" ending, and the
    // few names the art spells otherwise.
    static std::string PoseStateName(KorvanPoses pose);

private:
    engine::Animator* Animator() const;
    void Register();
    // Plays the state by name; false, with one log line, when the animator cannot.
    bool PlayState(const std::string& state);
    // The voice line of a weapon whose previous line is remembered: only a new clip is spoken.
    static void SayIfNew(const std::string& clip, std::string& previous);
    void DeveloperKeys();
    void SetNearClipPlane(float distance) const;

    bool registered_ = false;
    bool releaseReadyWait_ = false;         // the last ready stance could not be shown
    std::set<std::string> reportedStates_;  // the states found missing, each told once
};

}  // namespace game
