/*
 * Lists what a results count-up can run for and gives each value the text name that reflection
 * uses.
 */
#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// What a results count-up counts.
enum class RewardsCountUpState : int32_t {
    XpCountUp = 0,
    CreditCountUp = 1,
    ActionCardCountUp = 2,
    TraitCardCountUp = 3,
};

}  // namespace game

// A value added to the enum needs its own entry here too.
ENGINE_ENUM_NAMES(game::RewardsCountUpState, {game::RewardsCountUpState::XpCountUp, "XpCountUp"},
                  {game::RewardsCountUpState::CreditCountUp, "CreditCountUp"},
                  {game::RewardsCountUpState::ActionCardCountUp, "ActionCardCountUp"},
                  {game::RewardsCountUpState::TraitCardCountUp, "TraitCardCountUp"});
