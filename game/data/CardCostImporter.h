#pragma once
// Applies the card cost table ("CardCreditAndAmounts.csv"): ten columns, each a list of the numbers in
// its non-empty cells in row order, replacing the handler's ten arrays. A table with a missing column,
// a short row, a bad number or a column without numbers is refused whole: the arrays stay as they were.
#include <optional>

#include "game/core/CardCostAndAmountHandler.h"
#include "game/data/CSVReader.h"

namespace game {

class CardCostImporter {
public:
    static constexpr std::string_view kFileName = "CardCreditAndAmounts.csv";

    // True when the table was applied.
    static bool Import(const ParsedTable& table, CardCostAndAmountHandler& handler);
};

}  // namespace game
