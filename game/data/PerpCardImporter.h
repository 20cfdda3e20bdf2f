#pragma once
// Applies the perp card table ("PerpActionCards.csv") to the perp card table: cards it names are
// changed in place, cards it lacks are appended, and each imported card's levels are rebuilt.
#include "game/core/PerpCardDatabase.h"
#include "game/data/CSVReader.h"

namespace game {

class PerpCardImporter {
public:
    static constexpr std::string_view kFileName = "PerpActionCards.csv";
    static constexpr int32_t kMaxLevelCount = 1000;

    static void Import(const ParsedTable& table, PerpCardDatabase& database);
};

}  // namespace game
