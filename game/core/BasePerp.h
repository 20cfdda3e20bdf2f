#pragma once
#include <string>

#include "game/core/HeavyPosePerp.h"
#include "game/core/PerpEnums.h"
#include "game/core/Pose1Perp.h"

namespace game {

// The template one perp is spawned from: ranges its starting values are drawn from, what it pays and
// how its rig is dressed.
struct BasePerp {
    int id = 0;
    PerpType perpType = PerpType::NotSet;
    int perpMissChance = 0;
    int minHealth = 0;
    int maxHealth = 0;
    int minArmour = 0;
    int maxArmour = 0;
    int minCourage = 0;
    int maxCourage = 0;
    int arrestedCreditCount = 0;
    int killedCreditCount = 0;
    std::string perpName;
    bool isCustomPerp = false;
    Pose1Perp pose1Perp;
    HeavyPosePerp heavyPosePerp;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("perpType", perpType);
        v("perpMissChance", perpMissChance);
        v("minHealth", minHealth);
        v("maxHealth", maxHealth);
        v("minArmour", minArmour);
        v("maxArmour", maxArmour);
        v("minCourage", minCourage);
        v("maxCourage", maxCourage);
        v("arrestedCreditCount", arrestedCreditCount);
        v("killedCreditCount", killedCreditCount);
        v("perpName", perpName);
        v("isCustomPerp", isCustomPerp);
        v("pose1Perp", pose1Perp);
        v("heavyPosePerp", heavyPosePerp);
    }
};

}  // namespace game
