#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/CardEffect.h"
#include "game/core/SecondaryEffects.h"

namespace game {

// One level of a card. Held by shared pointer: whoever takes a card's row shares its main effect and
// secondary effects with the card.
struct CardLevel {
    std::string level;  // the 1-based level number as text
    std::shared_ptr<CardEffect> mainEffect = std::make_shared<CardEffect>();
    std::vector<SecondaryEffects> secondaryEffects;
    int32_t sellValue = 0;
    int32_t xpNeededForNextLevel = 0;    // card copies needed to leave this level
    int32_t costNeededForNextLevel = 0;  // credits needed to leave this level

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
