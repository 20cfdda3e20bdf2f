#pragma once
#include "game/core/CardEnums.h"

namespace game {

// One secondary effect of a card level.
struct SecondaryEffects {
    SecondaryEffectType secondaryEffectType = SecondaryEffectType::NotSet;
    int effectPercentage = 0;
    int damageOverTime = 0;
    int turnEffectCount = 0;

    template <class V>
    void Reflect(V& v) {
        v("secondaryEffectType", secondaryEffectType);
        v("effectPercentage", effectPercentage);
        v("damageOverTime", damageOverTime);
        v("turnEffectCount", turnEffectCount);
    }
};

}  // namespace game
