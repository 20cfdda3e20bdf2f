#pragma once
#include "engine/object/Behaviour.h"

namespace game {

class PerpManager;

// A perp's skeletal rig.
class PerpCreator : public engine::Behaviour {
public:
    // The perp's recoil from a hit, for its chosen weapon.
    void TriggerPerpRecoil(PerpManager& perp);
};

}  // namespace game
