#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// The stage the pack-results animation shows: its integer parameter "State".
enum class PackResultsState : int32_t {
    Exit = -1,
    NotSet = 0,
    ActionCard = 1,      // artwork, name, rarity, copies and the experience bar
    SpecialCard = 2,     // a special action or a trait: artwork, name and copies
    ArmourCard = 3,      // the armour special card
    MedipackCard = 4,    // the healing special card
    InterrogateCard = 5,  // interrogation card 68
    IntimidateCard = 6,   // 69
    ThreatenCard = 7,     // 70
    PolygraphCard = 8,    // 85
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PackResultsState, {game::PackResultsState::Exit, "Exit"},
                  {game::PackResultsState::NotSet, "NotSet"},
                  {game::PackResultsState::ActionCard, "ActionCard"},
                  {game::PackResultsState::SpecialCard, "SpecialCard"},
                  {game::PackResultsState::ArmourCard, "ArmourCard"},
                  {game::PackResultsState::MedipackCard, "MedipackCard"},
                  {game::PackResultsState::InterrogateCard, "InterrogateCard"},
                  {game::PackResultsState::IntimidateCard, "IntimidateCard"},
                  {game::PackResultsState::ThreatenCard, "ThreatenCard"},
                  {game::PackResultsState::PolygraphCard, "PolygraphCard"});
