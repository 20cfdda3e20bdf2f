#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Spins its object about its own up axis, 30 degrees a second, while shouldSpin is set.
class Rotation : public engine::Behaviour {
public:
    bool shouldSpin = true;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("shouldSpin", shouldSpin);
    }

    void FixedUpdate() override;
    void StartStopSpin(bool startOrStop);
};

}  // namespace game
