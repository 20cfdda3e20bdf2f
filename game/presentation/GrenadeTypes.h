/*
 * Pairs each explosion effect with a fixed number and a text name for reflection, so a new effect
 * needs an entry in both lists.
 */
#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// The environment's explosion effects.
enum class GrenadeTypes : int32_t { frag = 0, choke = 1, concussion = 2, flash = 3, emp = 4 };

}  // namespace game

ENGINE_ENUM_NAMES(game::GrenadeTypes, {game::GrenadeTypes::frag, "frag"},
                  {game::GrenadeTypes::choke, "choke"}, {game::GrenadeTypes::concussion, "concussion"},
                  {game::GrenadeTypes::flash, "flash"}, {game::GrenadeTypes::emp, "emp"});
