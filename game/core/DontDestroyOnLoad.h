#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Marks a root object (and so its whole tree) to outlive the unloading of its scene.
class DontDestroyOnLoad : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
