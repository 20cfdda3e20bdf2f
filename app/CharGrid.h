#pragma once
#include <string>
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

struct Cell {
    std::string glyph = " ";  // one UTF-8 character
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
