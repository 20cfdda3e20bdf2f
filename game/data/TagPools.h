#pragma once
// Pools of texts filled from a text table ("Key" and one column per language): a row goes to the
// first pool whose tag occurs anywhere in its key, with its cell in the chosen language column.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVReader.h"

namespace game {

class TagPools {
public:
    // tags in the order a key is tested against them.
    explicit TagPools(std::span<const std::string_view> tags) : tags_(tags), pools_(tags.size()) {}

    // Empties every pool, then fills them from the table's rows in file order. A row without a cell
    // in the language column is logged with the file and row and skipped.
    void Fill(const ParsedTable& table, std::string_view language, std::string_view file);
    // The pool of that tag; null for a tag the family does not have.
    std::vector<std::string>* Find(std::string_view tag);
    // The pool of that tag; empty for a tag the family does not have.
    const std::vector<std::string>& Pool(std::string_view tag) const;

private:
    std::span<const std::string_view> tags_;
    std::vector<std::vector<std::string>> pools_;
};

}  // namespace game
