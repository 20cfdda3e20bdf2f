#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/BaseArmoury.h"
#include "game/core/BasePerp.h"
#include "game/core/PerpEnums.h"
#include "game/encounter/Cutscene.h"
#include "game/encounter/PerpPose.h"
#include "game/presentation/BasePerpAtlas.h"
#include "game/presentation/BasePerpWeapon.h"
#include "game/presentation/WeaponName.h"

namespace game {

class PerpManager;

// The skeletal rig of one spawned perp, civilian or cutscene character: dresses it from the perp
// record's "atlas/region" strings and its weapons, plays its pose, idle and recoil animations, and turns
// the events of its attack animations into the hero's hit effects and the moment the attack's damage
// lands.
class PerpCreator : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> perpSkeleAnim;
    bool isHeavyRig = false;
    WeaponName currentWeapon = WeaponName::NotSet;  // the weapon of the perp's queued move
    engine::Vector3 bonePosition;                   // the last muzzle-flash place
    // The last string applied: its slot, region, atlas, the attachment it replaced and the scale.
    std::string slot;
    std::string region;
    std::string atlas;
    std::string originalAttachment;
    float scale = 1;
    std::vector<std::string> atlasRegionSplit;
    std::string atlasString;
    std::string regionString;
    char characterSplit = '/';
    // The variant list last consulted and the variant last chosen, per weapon size class.
    std::vector<LargeWeaponTypes> largeWeapons;
    LargeWeaponTypes largeWeapon;
    std::vector<MediumWeapontypes> mediumWeapons;
    MediumWeapontypes mediumWeapon;
    std::vector<SmallWeaponTypes> smallWeapons;
    SmallWeaponTypes smallWeapon;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpSkeleAnim", perpSkeleAnim);
        v("isHeavyRig", isHeavyRig);
    }

    // Dresses the rig from the record with that item id and plays the pose's animation, looping.
    void CustomizePerp(int perpCustomId, PerpPose perpPose, PerpType perpType);
    // Applies one "atlas/region" string; the region goes to the slot its atlas names, or to gunSlot for
    // the blank region and when isHeavyRightHand2 is set.
    void FindAndApplyPerpGraphics(const std::string& atlasRegionString, const std::string& gunSlot,
                                  bool isHeavyRightHand2);
    // The slot of the last element of the atlas listing the region; "" when none does.
    static std::string GetSlotForPerp(const BasePerpAtlas& basePerpAtlas, const std::string& regionString);
    // Weapon art by size class; perpCustomId -1 (a generated perp) draws each variant at random, any
    // other id uses the entries' own variants.
    void CustomizePerpWeapon(const std::vector<CustomWeapon>& customWeapon, int perpCustomId);
    // Starts the current animation at a random phase.
    void GeneratePerp(const std::shared_ptr<BasePerp>& perpDetails, Gender gender,
                      const std::shared_ptr<BaseArmoury>& itemDetails, int genericClothingCount);
    // Plays the animation on track 0 at once, its first frame shown. False, with one log line, when
    // the rig lacks it: whoever waits for that animation's events or end must not wait.
    bool ChangePerpAnimation(const std::string& animation, bool loop);
    // Queued on track 0 after the current animation.
    void AddPerpAnimation(const std::string& animation, bool loop);
    // The perp's recoil from a hit, then back to the idle of its chosen weapon.
    void TriggerPerpRecoil(PerpManager& perp);
    // An animation event of the rig: an attack's muzzle flash, its damage moment and its hit effect on
    // the hero.
    void HandleEvent(engine::TrackEntry& entry, const engine::RigEvent& event);
    // The weapon's flash follows the muzzle (the bone "Locator") until the attack animation ends.
    engine::Routine PerpGunEffectRoutine(WeaponName weaponName);

    // Whether the event of an attack animation lands its damage.
    static bool IsDamageEvent(const std::string& eventName);
    // The looping animation of a pose on the rig; "" for a pose of the other rig and for None.
    static std::string PoseAnimation(PerpPose pose, bool heavyRig);

    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine OneFrameWait();
    // The variant's strings and the slots they go to, by the weapon's size class on this rig.
    void DressWeapon(const CustomWeapon& weapon, bool generated);
    template <class Variant>
    const Variant* ChooseVariant(const std::vector<Variant>& list, const CustomWeapon& weapon, bool generated,
                                 const char* sizeClass);

    int eventSubscription_ = 0;  // 0: not subscribed
    bool reportedNoMuzzle_ = false;
};

}  // namespace game
