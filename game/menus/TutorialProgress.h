#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// The part of the tutorial being played; Part5 is the dodge lesson.
enum class TutorialProgress : int32_t {
    Part1 = 0,
    Part2 = 1,
    Part3 = 2,
    Part4 = 3,
    Part5 = 4,
    Part6 = 5,
    Part7 = 6
};

}  // namespace game

ENGINE_ENUM_NAMES(game::TutorialProgress, {game::TutorialProgress::Part1, "Part1"},
                  {game::TutorialProgress::Part2, "Part2"}, {game::TutorialProgress::Part3, "Part3"},
                  {game::TutorialProgress::Part4, "Part4"}, {game::TutorialProgress::Part5, "Part5"},
                  {game::TutorialProgress::Part6, "Part6"}, {game::TutorialProgress::Part7, "Part7"});
