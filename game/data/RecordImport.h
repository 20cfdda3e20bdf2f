#pragma once
// The row walk that the hero card, perp card and perp deck importers share: rows in file order, a row
// with an empty id cell skipped without a word, the id read as a number, the row staged whole and
// applied only when it has no problem.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "game/data/CSVReader.h"
#include "game/data/ImportRow.h"

namespace game {

// stage(ImportRow&, int id) gives a staged record or none; apply(int id, staged) changes the table.
template <class Stage, class Apply>
void ImportRecords(const ParsedTable& table, std::string_view file, std::string_view idColumn, Stage&& stage,
                   Apply&& apply) {
    for (size_t i = 0; i < table.size(); ++i) {
        ImportRow row(table[i], file, i + 1);
        const std::string* idCell = table[i].Find(idColumn);
        if (!idCell) {
            row.Problem("no cell in the column \"" + std::string(idColumn) + "\"");
            row.Accept();
            continue;
        }
        if (idCell->empty()) continue;
        const std::optional<int32_t> id = row.Number(idColumn);
        if (!id) {
            row.Accept();
            continue;
        }
        auto staged = stage(row, *id);
        if (!row.Accept() || !staged) continue;
        apply(*id, *staged);
    }
    engine::Log::Info("Import complete");
}

}  // namespace game
