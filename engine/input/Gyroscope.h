#pragma once
#include "engine/object/Math.h"

namespace engine {

// Motion readings of the device's gyroscope, as fed to Input. All zero (identity attitude) when the
// device has none.
struct Gyroscope {
    Quaternion attitude;
    Vector3 rotationRate;        // radians per second about each axis
    Vector3 gravity;             // in g, device space
    Vector3 linearAcceleration;  // in g, gravity removed
};

}  // namespace engine
