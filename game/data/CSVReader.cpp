/*
 * Parses comma-separated text into rows that share one header. Read takes lines with NextLine and
 * cuts them with SplitCells, both working on views into the caller's text; header cells are then
 * copied as they are and row cells go through CleanCell. The rows own their strings, so the text
 * may be released after Read. CSVRow looks cells up through the header's column index.
 */
#include "game/data/CSVReader.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

// The next line of text from `at` on, moving `at` past its line break.
std::string_view NextLine(std::string_view text, size_t& at) {
    const size_t start = at;
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        // One past the end means that no line is left. A position equal to the size is different:
        // the text ended in a line break and one empty line follows.
        at = text.size() + 1;
        return text.substr(start);
    }
    // CR LF and LF CR are one break each; any other CR or LF is a break of its own.
    const bool pair = end + 1 < text.size() && text[end + 1] != text[end] &&
                      (text[end + 1] == '\r' || text[end + 1] == '\n');
    // In "a\r\nb" the break is found at 1 and the next line starts at 3. Two equal characters, as
    // in "a\n\nb", are not a pair and leave an empty line between them.
    at = end + (pair ? 2 : 1);
    return text.substr(start, end - start);
}

// Cells of one line: a comma splits when the quotes after it on the line are even in number.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    // Counting all quotes up front lets a single pass know how many remain. In a,"b,c",d the
    // commas have 2, 1 and 0 quotes after them, so the middle one stays inside its cell and three
    // cells result.
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest of the line is a cell even when empty, so an empty line gives one empty cell.
    cells.push_back(line.substr(start));
}

std::string CleanCell(std::string_view cell) {
    const size_t first = cell.find_first_not_of('"');
    if (first == std::string_view::npos) return {};
    // Quotes are trimmed before backslashes are dropped, and quotes inside the cell stay: "a\"b"
    // becomes a"b.
    cell = cell.substr(first, cell.find_last_not_of('"') - first + 1);
    std::string out;
    out.reserve(cell.size());
    for (char c : cell)
        if (c != '\\') out += c;
    return out;
}

}  // namespace

// With the header A,B,A and a line of only two cells, A is listed at columns 0 and 2; column 2 is
// out of reach, so the cell at 0 is returned.
const std::string* CSVRow::Find(std::string_view column) const {
    const auto it = header_->columns.find(std::string(column));
    if (it == header_->columns.end()) return nullptr;
    // The last column of that name that the line reached.
    for (auto j = it->second.rbegin(); j != it->second.rend(); ++j)
        if (*j < cells_.size()) return &cells_[*j];
    return nullptr;
}

const std::string& CSVRow::Get(std::string_view column) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kNone;
    const std::string* cell = Find(column);
    return cell ? *cell : kNone;
}

std::map<std::string, std::string> CSVRow::ToMap() const {
    std::map<std::string, std::string> map;
    // Needs no more cells than the header has, which Read ensures. Later columns overwrite earlier
    // ones of the same name, in agreement with Find.
    for (size_t j = 0; j < cells_.size(); ++j) map[header_->cells[j]] = cells_[j];
    return map;
}

ParsedTable CSVReader::Read(std::string_view text) {
    ParsedTable table;
    size_t at = 0;
    const std::string_view headerLine = NextLine(text, at);
    if (at > text.size()) return table;  // fewer than two lines

    std::vector<std::string_view> cells;
    auto header = std::make_shared<CSVHeader>();
    SplitCells(headerLine, cells);
    for (size_t j = 0; j < cells.size(); ++j) {
        header->cells.emplace_back(cells[j]);
        header->columns[header->cells.back()].push_back(j);
    }
    while (at <= text.size()) {
        const std::string_view line = NextLine(text, at);
        SplitCells(line, cells);
        // This looks at the cell before cleaning, so a line that starts with a pair of quotes and
        // nothing in them is kept.
        if (cells.empty() || cells[0].empty()) continue;
        // Cells beyond the header's width have no name and are dropped.
        const size_t width = std::min(cells.size(), header->cells.size());
        std::vector<std::string> row;
        row.reserve(width);
        for (size_t j = 0; j < width; ++j) row.push_back(CleanCell(cells[j]));
        table.emplace_back(header, std::move(row));
    }
    return table;
}

ParsedTable CSVReader::ReadAsset(const std::string& contentPath) {
    const std::string path = engine::Engine::Current().GetOptions().contentDir + "/" + contentPath;
    const std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) {
        engine::Log::Error("CSVReader: the data file " + path +
                           " cannot be read: " + engine::File::LastError());
        // A header-only file gives an empty table as well; the log entry is what tells the two
        // apart.
        return {};
    }
    return Read(*text);
}

}  // namespace game
