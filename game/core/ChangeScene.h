#pragma once
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// Buttons switch whole scenes through the transition scene "Loading".
class ChangeScene : public engine::Behaviour {
public:
    void HandleChangeScene(std::string scene);
    void HandleGoBackToPreviousScene();

private:
    static void OpenLoadingScene();
};

}  // namespace game
