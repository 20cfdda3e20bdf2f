#pragma once
// Applies the perp deck table ("PerpDecks.csv") to a perp deck table: decks it names are changed in
// place, decks it lacks are appended. A deck row whose card lists do not fit is refused whole, so no
// deck ever holds a made-up card id.
#include "game/core/PerpDeckDatabase.h"
#include "game/data/CSVReader.h"

namespace game {

class PerpDeckImporter {
public:
    static constexpr std::string_view kFileName = "PerpDecks.csv";
    static constexpr size_t kDeckCardCount = 8;

    static void Import(const ParsedTable& table, PerpDeckDatabase& database);
};

}  // namespace game
