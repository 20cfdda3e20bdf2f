#pragma once
// One row of a data file as an importer reads it. Every problem (a missing column, a number that is
// not one, a list too short) is noted, so that an importer stages the whole row first and applies it
// only when Accept() finds none: a bad cell never leaves a record half changed. Numbers are read the
// same on every machine, whatever its locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVReader.h"
#include "game/data/ImportWords.h"

namespace game {

class ImportRow {
public:
    // rowNumber counts the table's rows from 1.
    ImportRow(const CSVRow& row, std::string_view file, size_t rowNumber)
        : row_(row), file_(file), rowNumber_(rowNumber) {}

    // The cell unchanged; a missing column is a problem.
    const std::string* Cell(std::string_view column);
    std::string Text(std::string_view column);
    // A whole decimal number with white space around it and a sign allowed.
    std::optional<int32_t> Number(std::string_view column);
    // Spaces removed, split at every "-"; empty parts kept.
    std::vector<std::string> List(std::string_view column);
    // A list of numbers with at least `atLeast` entries; the entries past that are not read.
    std::optional<std::vector<int32_t>> NumberList(std::string_view column, size_t atLeast);
    // The member the cell's word selects (spaces removed first when asked); none for an empty cell or
    // an unknown word, which is logged; the importer's rule then says what the field keeps.
    template <class E>
    std::optional<E> Word(std::string_view column, bool removeSpaces) {
        const std::string* cell = Cell(column);
        if (!cell) return std::nullopt;
        const std::string word = removeSpaces ? RemoveSpaces(*cell) : *cell;
        std::optional<E> member = ImportWord<E>(word);
        if (!member && !word.empty()) UnknownWord(column, word);
        return member;
    }
    // "True" or "False" after spaces are removed; none for anything else.
    std::optional<bool> Flag(std::string_view column);

    void Problem(std::string text);
    bool HasProblems() const { return !problems_.empty(); }
    // True when the row can be applied; otherwise logs its problems with the file and row and says
    // that the row is skipped.
    bool Accept();
    std::string Where() const;

    static std::string RemoveSpaces(std::string_view text);
    static std::vector<std::string> SplitList(std::string_view text);
    // A list whose first part is empty counts as empty.
    static bool IsEmptyList(const std::vector<std::string>& list) { return list.empty() || list[0].empty(); }
    static std::optional<int32_t> ParseWholeNumber(std::string_view text);
    // A decimal number such as "2" or "1.5"; none for anything else, infinities and NaN included.
    static std::optional<float> ParseDecimal(std::string_view text);

private:
    void UnknownWord(std::string_view column, std::string_view word);

    const CSVRow& row_;
    std::string_view file_;
    size_t rowNumber_;
    std::vector<std::string> problems_;
};

}  // namespace game
