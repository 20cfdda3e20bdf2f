#pragma once
#include <cstdint>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

// Per-rarity upgrade requirements: entry i is the step from level i + 1 to level i + 2. The card
// importer fills each card's rows from them (the last entry serves rows past the end), so the arrays
// of one rarity may be shorter than another's.
class CardCostAndAmountHandler : public MonoSingleton<CardCostAndAmountHandler> {
public:
    // Credits.
    std::vector<int32_t> commonCardCost;
    std::vector<int32_t> uncommonCardCost;
    std::vector<int32_t> rareCardCost;
    std::vector<int32_t> epicCardCost;
    std::vector<int32_t> legendaryCardCost;
    // Card copies (card experience).
    std::vector<int32_t> commonCardAmounts;
    std::vector<int32_t> uncommonCardAmounts;
    std::vector<int32_t> rareCardAmounts;
    std::vector<int32_t> epicCardAmounts;
    std::vector<int32_t> legendaryCardAmounts;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("commonCardCost", commonCardCost);
        v("uncommonCardCost", uncommonCardCost);
        v("rareCardCost", rareCardCost);
        v("epicCardCost", epicCardCost);
        v("legendaryCardCost", legendaryCardCost);
        v("commonCardAmounts", commonCardAmounts);
        v("uncommonCardAmounts", uncommonCardAmounts);
        v("rareCardAmounts", rareCardAmounts);
        v("epicCardAmounts", epicCardAmounts);
        v("legendaryCardAmounts", legendaryCardAmounts);
    }
};

}  // namespace game
