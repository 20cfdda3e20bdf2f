#pragma once
#include <memory>

#include "tests/game/encounter/EncounterTestWorld.h"

namespace benchsupport {

// A fight of six shipped perps on Hard, under way: the hero's move is on its way and the perps stand; the
// hero cannot fall.
std::unique_ptr<encountertest::EncounterWorld> FightOfSixPerps();

}  // namespace benchsupport
