#pragma once
#include <string>

#include "engine/object/Math.h"

namespace game {

// One loading screen: its backdrop and where the hero and the bike stand on it (local positions and
// Euler angles in degrees).
struct LoadingBackground {
    std::string backgroundTexture;
    engine::Vector3 korvanPos;
    engine::Vector3 korvanRot;
    engine::Vector3 bikePos;
    engine::Vector3 bikeRot;

    template <class V>
    void Reflect(V& v) {
        v("backgroundTexture", backgroundTexture);
        v("korvanPos", korvanPos);
        v("korvanRot", korvanRot);
        v("bikePos", bikePos);
        v("bikeRot", bikeRot);
    }
};

}  // namespace game
