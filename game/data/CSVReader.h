#pragma once
// Comma-separated data files as parsed tables: a list of rows in file order, each row mapping a header
// cell's text to the row's cell under it. Lines break at CR LF, LF CR, LF or CR; a comma separates
// cells only when an even number of double quotes follows it on its line. Header cells stay as
// written; a row's cells lose every double quote at either end and every backslash. A line whose
// first cell is empty is skipped; a row holds only the columns its line reaches, and of two header
// cells with the same text the later one's cell wins. No text is an error: what is missing shows
// when an importer looks a column up.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// A file's header line, shared by its rows.
struct CSVHeader {
    std::vector<std::string> cells;
    // Each header text's columns, in file order.
    std::unordered_map<std::string, std::vector<size_t>> columns;
};

class CSVRow {
public:
    CSVRow(std::shared_ptr<const CSVHeader> header, std::vector<std::string> cells)
        : header_(std::move(header)), cells_(std::move(cells)) {}

    // The cell under the column; null when this row has none there.
    const std::string* Find(std::string_view column) const;
    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    // The cell under the column, or "" when there is none.
    const std::string& Get(std::string_view column) const;
    // The row as a map, for tests and logs.
    std::map<std::string, std::string> ToMap() const;

private:
    std::shared_ptr<const CSVHeader> header_;
    std::vector<std::string> cells_;  // one per header cell the line reached
};

using ParsedTable = std::vector<CSVRow>;

class CSVReader {
public:
    // Parses a whole file's text; linear in its length.
    static ParsedTable Read(std::string_view text);
    // The built-in file at this path under the content folder; empty (and logged) when it cannot be read.
    static ParsedTable ReadAsset(const std::string& contentPath);
};

}  // namespace game
