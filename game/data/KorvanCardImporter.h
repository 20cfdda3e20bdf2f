#pragma once
// Applies the hero card table ("KorvansActionCards.csv") to the card table: cards it names are
// changed in place, cards it lacks are appended, and each imported card's levels are rebuilt from the
// row's numbers and the upgrade requirements of its rarity.
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/data/CSVReader.h"

namespace game {

class KorvanCardImporter {
public:
    static constexpr std::string_view kFileName = "KorvansActionCards.csv";
    // A card with more levels than this is refused: no card comes near it.
    static constexpr int32_t kMaxLevelCount = 1000;

    // costs may be null: every level then needs 0 experience and 0 credits.
    static void Import(const ParsedTable& table, CardDatabase& database,
                       const CardCostAndAmountHandler* costs);
};

}  // namespace game
