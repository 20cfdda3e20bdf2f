#pragma once
#include <cstdint>

#include "game/core/CardEnums.h"
#include "game/encounter/Move.h"

namespace game {

// What one courage change carries; a new one for each raise.
struct CourageEventArgs {
    CourageEventArgs(int32_t change, MovePtr newMove, AreaOfEffect area, bool fromTrait)
        : courageChange(change), move(std::move(newMove)), areaOfEffect(area), isFromTrait(fromTrait) {}

    int32_t courageChange = 0;  // positive raises, negative lowers
    MovePtr move;               // the very queued move, so that a perp applies a change once per move
    AreaOfEffect areaOfEffect = AreaOfEffect::Single;  // All reaches every perp, Single the perps concerned
    bool isFromTrait = false;                          // applied without further tests
};

}  // namespace game
