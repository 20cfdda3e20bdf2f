#pragma once
#include <cstdint>

namespace game {

// Copies of each daily deal up to a player level.
struct LevelMultipliers {
    int32_t level = 0;
    int32_t commonMultiplier = 0;
    int32_t unCommonMultiplier = 0;
    int32_t rareMultiplier = 0;
    int32_t epicMultiplier = 0;
    int32_t specialMultiplier = 0;

    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("commonMultiplier", commonMultiplier);
        v("unCommonMultiplier", unCommonMultiplier);
        v("rareMultiplier", rareMultiplier);
        v("epicMultiplier", epicMultiplier);
        v("specialMultiplier", specialMultiplier);
    }
};

}  // namespace game
