#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// How one character cell is drawn. Colours are the terminal's eight (0 black .. 7 white); -1 is the
// terminal's own.
struct CellStyle {
    int color = -1;
    bool bold = false;
    bool dim = false;
    bool reverse = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// One UTF-8 character, kept in the cell itself: a screen of them is one block of memory.
class Glyph {
public:
    Glyph() = default;  // a space
    // The text's first character (a broken sequence counts its first byte).
    Glyph(std::string_view utf8);  // NOLINT: a cell is written from a text as it reads
    Glyph(const char* utf8) : Glyph(std::string_view(utf8)) {}  // NOLINT
    Glyph(const std::string& utf8) : Glyph(std::string_view(utf8)) {}  // NOLINT

    std::string_view view() const { return {bytes_, size_}; }
    const char* c_str() const { return bytes_; }
    friend bool operator==(const Glyph&, const Glyph&) = default;
    friend bool operator==(const Glyph& g, std::string_view s) { return g.view() == s; }
    friend bool operator==(const Glyph& g, const char* s) { return g.view() == std::string_view(s); }

private:
    char bytes_[5] = {' ', 0, 0, 0, 0};  // the last always 0, for c_str
    uint8_t size_ = 1;
};

struct Cell {
    Glyph glyph;
    CellStyle style;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A screen of characters, rows from the top.
class CharGrid {
public:
    CharGrid() = default;
    CharGrid(int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
    Cell& At(int row, int col) { return cells_[Index(row, col)]; }
    const Cell* Row(int row) const { return &cells_[Index(row, 0)]; }
    bool RowEquals(const CharGrid& other, int row) const;

    // A row as plain text without its trailing blanks.
    std::string RowText(int row) const;
    // Every row, one line each.
    std::string Text() const;
    // Where a text starts, as {row, col}; {-1, -1} when it is nowhere on one row.
    std::pair<int, int> Find(const std::string& text) const;

    friend bool operator==(const CharGrid&, const CharGrid&) = default;

private:
    size_t Index(int row, int col) const { return static_cast<size_t>(row) * cols_ + col; }

    int cols_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace app
