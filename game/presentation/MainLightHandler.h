#pragma once
#include "game/core/MonoSingleton.h"

namespace game {

// Sits on the main light object; a scene light that replaces the main light switches it off and on.
class MainLightHandler : public MonoSingleton<MainLightHandler> {
public:
    void TurnOffMainLight();
    void TurnOnMainLight();
};

}  // namespace game
