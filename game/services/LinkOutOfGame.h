#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// A button to the game's web page, an outside address from the settings.
class LinkOutOfGame : public engine::Behaviour {
public:
    void LinkToOutOfGame();
};

}  // namespace game
