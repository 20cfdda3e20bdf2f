/*
 * Holds a screen as one row-major block of cells and reads it back as text. A cell keeps one UTF-8
 * character cut from the text assigned to it; the row, whole-screen and search functions join
 * those glyphs again.
 */
#include "app/CharGrid.h"

#include <algorithm>

namespace app {

Glyph::Glyph(std::string_view utf8) {
    const auto lead = utf8.empty() ? 0u : static_cast<unsigned char>(utf8[0]);
    // The lead byte gives the length: 0xC3 is 110xxxxx, so 2 bytes; a stray 0x80 counts as 1.
    size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    n = std::min(n, utf8.size());
    if (n == 0) return;  // a space
    for (size_t i = 0; i < n; ++i) bytes_[i] = utf8[i];
    bytes_[n] = 0;
    size_ = static_cast<uint8_t>(n);
}

CharGrid::CharGrid(int cols, int rows)
    : cols_(std::max(0, cols)), rows_(std::max(0, rows)), cells_(static_cast<size_t>(cols_) * rows_) {}

bool CharGrid::RowEquals(const CharGrid& other, int row) const {
    if (other.cols_ != cols_ || row >= other.rows_) return false;
    return std::equal(Row(row), Row(row) + cols_, other.Row(row));
}

std::string CharGrid::RowText(int row) const {
    std::string out;
    for (int c = 0; c < cols_; ++c) out += At(row, c).glyph.view();
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so everything is erased.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::string CharGrid::Text() const {
    std::string out;
    for (int r = 0; r < rows_; ++r) out += RowText(r) + "\n";
    return out;
}

std::pair<int, int> CharGrid::Find(const std::string& text) const {
    for (int r = 0; r < rows_; ++r) {
        // Glyphs may take several bytes: find the byte offset, then count the glyphs before it.
        std::string line;
        std::vector<int> colAt;
        for (int c = 0; c < cols_; ++c) {
            // One entry per byte: "é" then "a" gives 0, 0, 1.
            colAt.resize(line.size() + At(r, c).glyph.view().size(), c);
            line += At(r, c).glyph.view();
        }
        size_t at = line.find(text);
        if (at != std::string::npos) return {r, colAt[at]};
    }
    return {-1, -1};
}

}  // namespace app
