#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/CardEffect.h"
#include "game/core/SecondaryEffects.h"

namespace game {

// One level of a card. Shared: whoever holds the row sees the same effect and secondary list.
struct CardLevel {
    std::string level;
    std::shared_ptr<CardEffect> mainEffect;
    std::vector<SecondaryEffects> secondaryEffects;
    int sellValue = 0;
    int xpNeededForNextLevel = 0;
    int costNeededForNextLevel = 0;

    template <class V>
    void Reflect(V& v) {
        v("level", level);
        v("mainEffect", mainEffect);
        v("secondaryEffects", secondaryEffects);
        v("sellValue", sellValue);
        v("xpNeededForNextLevel", xpNeededForNextLevel);
        v("costNeededForNextLevel", costNeededForNextLevel);
    }
};

}  // namespace game
