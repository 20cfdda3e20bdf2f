/*
 * Turns the text cells of one table row into typed values and collects what goes wrong on the way.
 * The column readers go through Cell, which notes a missing column, and pass the text to static
 * parsers that know nothing of the row. Problems gather in problems_ without stopping the reading,
 * so Accept, called after the last read, can report them in a single log line and decide whether
 * the row is applied.
 */
#include "game/data/ImportRow.h"

#include <charconv>
#include <cmath>

#include "engine/platform/Log.h"

namespace game {

namespace {

// The result is a view into the caller's text and must not outlive it. Text of white space alone
// gives an empty view; without that early return npos would reach substr, which throws.
std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string ImportRow::RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// A text with n dashes gives n + 1 parts, so the result always has an entry: "" gives one empty
// part and "3--4" gives "3", "" and "4". A minus sign separates too, so "-5" becomes "" and "5".
std::vector<std::string> ImportRow::SplitList(std::string_view text) {
    const std::string clean = RemoveSpaces(text);
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dash = clean.find('-', start);
        parts.push_back(clean.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) return parts;
        start = dash + 1;
    }
}

std::optional<int32_t> ImportRow::ParseWholeNumber(std::string_view text) {
    text = TrimWhiteSpace(text);
    // from_chars takes a minus sign but no plus, so one plus is removed by hand; a second one, as
    // in "++5", is refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12a"; a value beyond 32 bits comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ImportRow::ParseDecimal(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // isfinite is needed because from_chars accepts the words "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

const std::string* ImportRow::Cell(std::string_view column) {
    const std::string* cell = row_.Find(column);
    if (!cell) Problem("no cell in the column " + Quoted(column));
    return cell;
}

std::string ImportRow::Text(std::string_view column) {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string();
}

std::optional<int32_t> ImportRow::Number(std::string_view column) {
    const std::string* cell = Cell(column);
    if (!cell) return std::nullopt;
    std::optional<int32_t> value = ParseWholeNumber(*cell);
    if (!value) Problem(Quoted(*cell) + " in the column " + Quoted(column) + " is not a whole number");
    return value;
}

std::vector<std::string> ImportRow::List(std::string_view column) {
    const std::string* cell = Cell(column);
    return cell ? SplitList(*cell) : std::vector<std::string>{};
}

std::optional<std::vector<int32_t>> ImportRow::NumberList(std::string_view column, size_t atLeast) {
    const std::string* cell = Cell(column);
    if (!cell) return std::nullopt;
    const std::vector<std::string> parts = SplitList(*cell);
    // SplitList gives one empty part for an empty cell, which the size alone would count as an
    // entry. With atLeast 0 an empty cell passes and gives an empty vector.
    if (IsEmptyList(parts) ? atLeast > 0 : parts.size() < atLeast) {
        Problem("the column " + Quoted(column) + " holds fewer than " + std::to_string(atLeast) + " numbers");
        return std::nullopt;
    }
    std::vector<int32_t> numbers;
    for (size_t i = 0; i < atLeast; ++i) {
        const std::optional<int32_t> n = ParseWholeNumber(parts[i]);
        if (!n) {
            Problem(Quoted(parts[i]) + " in the column " + Quoted(column) + " is not a whole number");
            return std::nullopt;
        }
        numbers.push_back(*n);
    }
    return numbers;
}

std::optional<bool> ImportRow::Flag(std::string_view column) {
    const std::string* cell = Cell(column);
    if (!cell) return std::nullopt;
    const std::string word = RemoveSpaces(*cell);
    if (word == "True") return true;
    if (word == "False") return false;
    return std::nullopt;
}

void ImportRow::Problem(std::string text) {
    problems_.push_back(std::move(text));
}

std::string ImportRow::Where() const {
    return std::string(file_) + " row " + std::to_string(rowNumber_);
}

// Only a warning: nothing is added to problems_, so an unknown word does not make Accept refuse
// the row.
void ImportRow::UnknownWord(std::string_view column, std::string_view word) {
    engine::Log::Warning(Where() + ": " + Quoted(word) + " is no word of the column " + Quoted(column));
}

bool ImportRow::Accept() {
    if (problems_.empty()) return true;
    std::string line = Where() + ": ";
    for (size_t i = 0; i < problems_.size(); ++i) line += (i ? "; " : "") + problems_[i];
    engine::Log::Error(line + "; the row is skipped");
    return false;
}

}  // namespace game
