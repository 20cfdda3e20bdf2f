#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/BaseArmoury.h"
#include "game/core/BasePerp.h"
#include "game/core/PerpEnums.h"
#include "game/encounter/Cutscene.h"
#include "game/encounter/PerpPose.h"
#include "game/presentation/WeaponName.h"

namespace game {

class PerpManager;

// A perp's skeletal rig.
class PerpCreator : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> perpSkeleAnim;
    bool isHeavyRig = false;
    WeaponName currentWeapon = WeaponName::NotSet;  // the weapon of the perp's queued move

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpSkeleAnim", perpSkeleAnim);
        v("isHeavyRig", isHeavyRig);
    }

    // Dresses the rig from the perp record and plays the pose's animation.
    void CustomizePerp(int perpCustomId, PerpPose perpPose, PerpType perpType);
    // Weapon art; perpCustomId -1 asks for random variants.
    void CustomizePerpWeapon(const std::vector<CustomWeapon>& customWeapon, int perpCustomId);
    // Starts the current idle at a random phase.
    void GeneratePerp(const std::shared_ptr<BasePerp>& perpDetails, Gender gender,
                      const std::shared_ptr<BaseArmoury>& itemDetails, int genericClothingCount);
    void ChangePerpAnimation(const std::string& animation, bool loop);
    // Queued on track 0 after the current animation.
    void AddPerpAnimation(const std::string& animation, bool loop);
    // The perp's recoil from a hit, for its chosen weapon.
    void TriggerPerpRecoil(PerpManager& perp);
};

}  // namespace game
