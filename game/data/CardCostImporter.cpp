/*
 * Reads the upgrade cost table into ten temporary lists and moves them into the handler only after
 * every check has passed. kColumns ties each column name to the handler array it fills, and a
 * list's index in the temporary array matches its entry there.
 */
#include "game/data/CardCostImporter.h"

#include <array>

#include "engine/platform/Log.h"
#include "game/data/ImportRow.h"

namespace game {

namespace {

struct CostColumn {
    std::string_view column;
    // A pointer to member, so the table can be a constant and is applied to whichever handler
    // Import receives.
    std::vector<int32_t> CardCostAndAmountHandler::*array;
};

constexpr std::array<CostColumn, 10> kColumns{{
    {"CardsCommon", &CardCostAndAmountHandler::commonCardAmounts},
    {"CreditsCommon", &CardCostAndAmountHandler::commonCardCost},
    {"CardsUncommon", &CardCostAndAmountHandler::uncommonCardAmounts},
    {"CreditsUncommon", &CardCostAndAmountHandler::uncommonCardCost},
    {"CardsRare", &CardCostAndAmountHandler::rareCardAmounts},
    {"CreditsRare", &CardCostAndAmountHandler::rareCardCost},
    {"CardsEpic", &CardCostAndAmountHandler::epicCardAmounts},
    {"CreditsEpic", &CardCostAndAmountHandler::epicCardCost},
    {"CardsLegendary", &CardCostAndAmountHandler::legendaryCardAmounts},
    {"CreditsLegendary", &CardCostAndAmountHandler::legendaryCardCost},
}};

}  // namespace

bool CardCostImporter::Import(const ParsedTable& table, CardCostAndAmountHandler& handler) {
    std::array<std::vector<int32_t>, kColumns.size()> lists;
    bool valid = true;
    for (size_t r = 0; r < table.size(); ++r) {
        ImportRow row(table[r], kFileName, r + 1);
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const std::string* cell = row.Cell(kColumns[c].column);
            // Empty cells are skipped, so columns may hold lists of different lengths.
            if (!cell || cell->empty()) continue;
            if (std::optional<int32_t> n = row.Number(kColumns[c].column)) lists[c].push_back(*n);
        }
        // Accept stands first so that it runs for each row, even after an earlier row has failed.
        valid = row.Accept() && valid;
    }
    // This also refuses a table without rows, since all ten lists are empty then.
    for (size_t c = 0; c < kColumns.size(); ++c)
        if (lists[c].empty()) {
            engine::Log::Error(std::string(kFileName) + ": the column \"" + std::string(kColumns[c].column) +
                               "\" holds no number");
            valid = false;
        }
    if (!valid) {
        engine::Log::Error(std::string(kFileName) + " is not applied; the upgrade costs stay as they were");
        return false;
    }
    for (size_t c = 0; c < kColumns.size(); ++c) handler.*kColumns[c].array = std::move(lists[c]);
    return true;
}

}  // namespace game
