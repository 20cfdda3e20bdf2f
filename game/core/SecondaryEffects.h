#pragma once
#include <cstdint>

#include "game/core/CardEnums.h"

namespace game {

// One secondary effect of a card level; a value, copied into the moves made from it.
struct SecondaryEffects {
    // Unset until the table says which; an unset effect does nothing in a fight.
    SecondaryEffectType secondaryEffectType = SecondaryEffectType::NotSet;
    int32_t effectPercentage = 0;  // chance that it applies
    int32_t damageOverTime = 0;    // its amount, by type: damage per turn, moves, percent
    int32_t turnEffectCount = 0;

    template <class V>
    void Reflect(V& v) {
        v("secondaryEffectType", secondaryEffectType);
        v("effectPercentage", effectPercentage);
        v("damageOverTime", damageOverTime);
        v("turnEffectCount", turnEffectCount);
    }
};

}  // namespace game
