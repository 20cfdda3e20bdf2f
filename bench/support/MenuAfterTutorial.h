#pragma once
#include "engine/loop/Engine.h"

namespace benchsupport {

// "Data" and "MainMenu" over the shipped content, for a player who has done the tutorial.
struct MenuAfterTutorial {
    engine::Engine engine;
    MenuAfterTutorial();
};

}  // namespace benchsupport
