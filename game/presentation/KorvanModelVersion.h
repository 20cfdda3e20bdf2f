#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// The material set of the hero and bike models.
enum class KorvanModelVersion : int32_t { CelShadedTextured = 0, CelShadedUntextured = 1, Realistic = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::KorvanModelVersion, {game::KorvanModelVersion::CelShadedTextured, "CelShadedTextured"},
                  {game::KorvanModelVersion::CelShadedUntextured, "CelShadedUntextured"},
                  {game::KorvanModelVersion::Realistic, "Realistic"});
