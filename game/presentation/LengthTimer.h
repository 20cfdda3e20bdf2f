#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// How long a perp's gun flash shows: for as long as the attack plays, or a weapon's set length.
enum class LengthTimer : int32_t { None = 0, Rifle = 1, Uzi = 2, Minigun = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::LengthTimer, {game::LengthTimer::None, "None"}, {game::LengthTimer::Rifle, "Rifle"},
                  {game::LengthTimer::Uzi, "Uzi"}, {game::LengthTimer::Minigun, "Minigun"});
