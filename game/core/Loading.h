#pragma once
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// Sits in the transition scene "Loading": when it starts it opens the scene asked for, or goes back
// to the one the switch came from. The start-up scene is never reopened.
class Loading : public engine::Behaviour {
public:
    static inline std::string sceneToLoad;
    static inline std::string previousScene;
    static inline bool goBack = false;

    void Start() override;
};

}  // namespace game
