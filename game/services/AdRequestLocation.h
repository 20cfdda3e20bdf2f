/*
 * Numbers the places a rewarded advert can be requested from and registers their names with the
 * engine's reflection.
 */
#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// Where a rewarded advert was asked for.
enum class AdRequestLocation : int32_t {
    NotSet = 0,
    DoubleRewards = 1,
    SpeedHealing = 2,
    Continue = 3,
    Drone = 4
};

}  // namespace game

// Stands outside the namespace, so the names are qualified; a new location needs its entry here
// too.
ENGINE_ENUM_NAMES(game::AdRequestLocation, {game::AdRequestLocation::NotSet, "NotSet"},
                  {game::AdRequestLocation::DoubleRewards, "DoubleRewards"},
                  {game::AdRequestLocation::SpeedHealing, "SpeedHealing"},
                  {game::AdRequestLocation::Continue, "Continue"}, {game::AdRequestLocation::Drone, "Drone"});
