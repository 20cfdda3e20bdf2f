#pragma once
// The screen a player would see, rebuilt from the bytes a program writes to its terminal (what the
// curses library sends for TERM=xterm), so a program test can ask what is shown where and in what
// style instead of searching the raw output for escape sequences.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

class TerminalScreen {
public:
    TerminalScreen(int cols, int rows)
        : cols_(cols), rows_(rows), bottom_(rows - 1), grid_(rows, std::vector<Cell>(cols)) {}

    // Bytes in any chunks: a sequence or a character cut at the end waits for the next call.
    void Feed(std::string_view bytes) {
        pending_.append(bytes);
        size_t at = 0;
        while (at < pending_.size()) {
            size_t used = Step(std::string_view(pending_).substr(at));
            if (used == 0) break;
            at += used;
        }
        pending_.erase(0, at);
    }

    // The row's text without its trailing blanks.
    std::string Row(int row) const {
        if (row < 0 || row >= rows_) return "";
        std::string text;
        for (const Cell& c : grid_[row]) text += c.glyph;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    std::string Text() const {
        std::string text;
        for (int r = 0; r < rows_; ++r) text += (r ? "\n" : "") + Row(r);
        return text;
    }

    bool Contains(std::string_view text) const { return Find(text).first >= 0; }

    // Where the text starts on one row, as {row, column}; {-1, -1} when it is nowhere.
    std::pair<int, int> Find(std::string_view text) const {
        for (int r = 0; r < rows_; ++r) {
            std::string line;
            std::vector<size_t> starts;
            for (const Cell& c : grid_[r]) {
                starts.push_back(line.size());
                line += c.glyph;
            }
            for (int c = 0; c < cols_; ++c)
                if (line.compare(starts[c], text.size(), text) == 0) return {r, c};
        }
        return {-1, -1};
    }

    bool Bold(int row, int col) const { return At(row, col) && At(row, col)->style.bold; }
    bool Dim(int row, int col) const { return At(row, col) && At(row, col)->style.dim; }
    bool Reverse(int row, int col) const { return At(row, col) && At(row, col)->style.reverse; }
    // 0-7, or -1 for the terminal's own colour.
    int Foreground(int row, int col) const { return At(row, col) ? At(row, col)->style.foreground : -1; }

    std::pair<int, int> Cursor() const { return {row_, col_}; }

private:
    struct Style {
        bool bold = false;
        bool dim = false;
        bool reverse = false;
        int foreground = -1;
    };
    struct Cell {
        std::string glyph = " ";
        Style style;
    };
    struct Saved {
        int row = 0;
        int col = 0;
        Style style;
        bool wrapPending = false;
    };

    static constexpr int kLargest = 9999;  // a number in a sequence beyond any screen
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

    const Cell* At(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_ ? &grid_[row][col] : nullptr;
    }

    // Acts on one control, sequence or character at the start of `s` and returns its length, or 0
    // when `s` ends before it does.
    size_t Step(std::string_view s) {
        auto c = static_cast<unsigned char>(s[0]);
        if (c == 0x1B) return Escape(s);
        if (c < 0x20 || c == 0x7F) {
            Control(c);
            return 1;
        }
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0) {
            Print(kReplacement);
            return 1;
        }
        for (size_t i = 1; i < length; ++i) {
            if (i >= s.size()) return 0;
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
                Print(kReplacement);
                return i;  // the byte that broke it starts what comes next
            }
        }
        bool c1Control = c == 0xC2 && static_cast<unsigned char>(s[1]) < 0xA0;
        if (!c1Control) Print(s.substr(0, length));
        return length;
    }

    void Control(unsigned char c) {
        switch (c) {
            case '\r':
                MoveTo(row_, 0);
                break;
            case '\n':
            case '\v':
            case '\f':
                LineFeed();
                break;
            case '\b':
                MoveTo(row_, col_ - 1);
                break;
            case '\t':
                MoveTo(row_, (col_ / 8 + 1) * 8);
                break;
            default:
                break;  // BEL and the rest show nothing
        }
    }

    size_t Escape(std::string_view s) {
        if (s.size() < 2) return 0;
        char kind = s[1];
        if (kind == '[') return Csi(s);
        if (kind == ']' || kind == 'P' || kind == 'X' || kind == '^' || kind == '_') return String(s);
        if (kind >= 0x20 && kind <= 0x2F) {  // charset designations and the like: ESC, intermediates, final
            size_t end = 2;
            while (end < s.size() && s[end] >= 0x20 && s[end] <= 0x2F) ++end;
            return end < s.size() ? end + 1 : 0;
        }
        if (kind < 0x20) return 1;  // a broken sequence: the control is read on its own
        switch (kind) {
            case '7':
                saved_ = {row_, col_, style_, wrapPending_};
                break;
            case '8':
                Restore();
                break;
            case 'D':
                LineFeed();
                break;
            case 'E':
                MoveTo(row_, 0);
                LineFeed();
                break;
            case 'M':
                ReverseIndex();
                break;
            default:
                break;  // keypad modes and the rest change nothing shown
        }
        return 2;
    }

    // A title or a device string, up to BEL or ESC backslash.
    size_t String(std::string_view s) {
        size_t end = s.find_first_of("\a\x1B", 2);
        if (end == std::string_view::npos || (s[end] == 0x1B && end + 1 >= s.size())) return 0;
        if (s[end] == '\a') return end + 1;
        if (s[end + 1] == '\\') return end + 2;
        return end;  // another escape cuts the string short
    }

    size_t Csi(std::string_view s) {
        size_t end = 2;
        while (end < s.size() && s[end] >= 0x20 && s[end] <= 0x3F) ++end;
        if (end == s.size()) return 0;
        if (s[end] < 0x40 || s[end] > 0x7E) return end;  // a stray byte ends a broken sequence
        std::string_view body = s.substr(2, end - 2);
        bool plain =
            std::all_of(body.begin(), body.end(), [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
        if (plain) Command(s[end], Numbers(body));
        return end + 1;  // private and intermediate forms (modes among them) are read and let go
    }

    static std::vector<int> Numbers(std::string_view body) {
        std::vector<int> numbers{0};
        for (char c : body) {
            if (c == ';')
                numbers.push_back(0);
            else if (c >= '0' && c <= '9')
                numbers.back() = std::min(kLargest, numbers.back() * 10 + (c - '0'));
        }
        return numbers;
    }

    void Command(char command, const std::vector<int>& p) {
        // A number left out or given as 0 means `fallback`.
        auto arg = [&](size_t i, int fallback) { return i < p.size() && p[i] != 0 ? p[i] : fallback; };
        int n = arg(0, 1);
        // Rows up and down stop at the scroll region's edge when the cursor starts inside it.
        int up = std::max(row_ >= top_ ? top_ : 0, row_ - n);
        int down = std::min(row_ <= bottom_ ? bottom_ : rows_ - 1, row_ + n);
        switch (command) {
            case 'H':
            case 'f':
                MoveTo(arg(0, 1) - 1, arg(1, 1) - 1);
                break;
            case 'A':
                MoveTo(up, col_);
                break;
            case 'B':
                MoveTo(down, col_);
                break;
            case 'C':
                MoveTo(row_, col_ + n);
                break;
            case 'D':
                MoveTo(row_, col_ - n);
                break;
            case 'E':
                MoveTo(down, 0);
                break;
            case 'F':
                MoveTo(up, 0);
                break;
            case 'G':
            case '`':
                MoveTo(row_, n - 1);
                break;
            case 'd':
                MoveTo(n - 1, col_);
                break;
            case 'K':
                EraseInLine(arg(0, 0));
                break;
            case 'J':
                EraseInDisplay(arg(0, 0));
                break;
            case 'X':
                Blank(row_, col_, col_ + n);
                break;
            case '@':
                Shift(n);
                break;
            case 'P':
                Shift(-n);
                break;
            case 'L':
                InsertLines(n);
                break;
            case 'M':
                InsertLines(-n);
                break;
            case 'S':
                ScrollUp(top_, bottom_, n);
                break;
            case 'T':
                ScrollDown(top_, bottom_, n);
                break;
            case 'b':
                for (int i = 0; i < n && !last_.empty(); ++i) Print(std::string(last_));
                break;
            case 'r':
                SetScrollRegion(arg(0, 1) - 1, std::min(arg(1, rows_), rows_) - 1);
                break;
            case 'm':
                SelectGraphicRendition(p);
                break;
            case 's':
                saved_ = {row_, col_, style_, wrapPending_};
                break;
            case 'u':
                Restore();
                break;
            default:
                break;  // modes, reports and the rest change nothing shown
        }
    }

    void SelectGraphicRendition(const std::vector<int>& p) {
        for (size_t i = 0; i < p.size(); ++i) {
            int code = p[i];
            if (code == 0) style_ = {};
            if (code == 1) style_.bold = true;
            if (code == 2) style_.dim = true;
            if (code == 7) style_.reverse = true;
            if (code == 22) style_.bold = style_.dim = false;
            if (code == 27) style_.reverse = false;
            if (code >= 30 && code <= 37) style_.foreground = code - 30;
            if (code == 39) style_.foreground = -1;
            if ((code == 38 || code == 48) && i + 1 < p.size())
                i += p[i + 1] == 5 ? 2 : p[i + 1] == 2 ? 4 : 0;
        }
    }

    // Writing in the last column leaves the cursor there; the next character goes to the next line.
    void Print(std::string_view glyph) {
        if (wrapPending_) {
            MoveTo(row_, 0);
            LineFeed();
        }
        grid_[row_][col_] = {std::string(glyph), style_};
        last_ = glyph;
        if (col_ == cols_ - 1)
            wrapPending_ = true;
        else
            ++col_;
    }

    void MoveTo(int row, int col) {
        row_ = std::clamp(row, 0, rows_ - 1);
        col_ = std::clamp(col, 0, cols_ - 1);
        wrapPending_ = false;
    }

    void Restore() {
        MoveTo(saved_.row, saved_.col);
        style_ = saved_.style;
        wrapPending_ = saved_.wrapPending;
    }

    void LineFeed() {
        wrapPending_ = false;
        if (row_ == bottom_)
            ScrollUp(top_, bottom_, 1);
        else if (row_ < rows_ - 1)
            ++row_;
    }

    void ReverseIndex() {
        wrapPending_ = false;
        if (row_ == top_)
            ScrollDown(top_, bottom_, 1);
        else if (row_ > 0)
            --row_;
    }

    void SetScrollRegion(int top, int bottom) {
        if (top >= bottom) return;
        top_ = top;
        bottom_ = bottom;
        MoveTo(0, 0);
    }

    // Rows top..bottom move up by n; blank rows come in at the bottom.
    void ScrollUp(int top, int bottom, int n) {
        n = std::min(n, bottom - top + 1);
        std::rotate(grid_.begin() + top, grid_.begin() + top + n, grid_.begin() + bottom + 1);
        for (int r = bottom - n + 1; r <= bottom; ++r) Blank(r, 0, cols_);
    }

    void ScrollDown(int top, int bottom, int n) {
        n = std::min(n, bottom - top + 1);
        std::rotate(grid_.begin() + top, grid_.begin() + bottom + 1 - n, grid_.begin() + bottom + 1);
        for (int r = top; r < top + n; ++r) Blank(r, 0, cols_);
    }

    // Blanks from the cursor on (0), up to it (1) or the whole line (2).
    void EraseInLine(int mode) {
        if (mode == 0) Blank(row_, col_, cols_);
        if (mode == 1) Blank(row_, 0, col_ + 1);
        if (mode == 2) Blank(row_, 0, cols_);
    }

    // As EraseInLine for the screen; 3 clears only the saved lines, which this screen does not keep.
    void EraseInDisplay(int mode) {
        if (mode == 0) {
            Blank(row_, col_, cols_);
            for (int r = row_ + 1; r < rows_; ++r) Blank(r, 0, cols_);
        }
        if (mode == 1) {
            for (int r = 0; r < row_; ++r) Blank(r, 0, cols_);
            Blank(row_, 0, col_ + 1);
        }
        if (mode == 2)
            for (int r = 0; r < rows_; ++r) Blank(r, 0, cols_);
    }

    void Blank(int row, int from, int to) {
        std::fill(grid_[row].begin() + from, grid_[row].begin() + std::min(to, cols_), Cell{});
    }

    // Inserts (n > 0) or deletes (n < 0) lines at the cursor's row, inside the scroll region.
    void InsertLines(int n) {
        if (row_ < top_ || row_ > bottom_) return;
        if (n > 0)
            ScrollDown(row_, bottom_, n);
        else
            ScrollUp(row_, bottom_, -n);
        MoveTo(row_, 0);
    }

    // Inserts (n > 0) or deletes (n < 0) cells at the cursor; the rest of the line moves along.
    void Shift(int n) {
        std::vector<Cell>& line = grid_[row_];
        int count = std::min(std::abs(n), cols_ - col_);
        if (n > 0)
            line.insert(line.begin() + col_, count, Cell{});
        else
            line.erase(line.begin() + col_, line.begin() + col_ + count);
        line.resize(cols_);
        wrapPending_ = false;
    }

    int cols_;
    int rows_;
    int top_ = 0;
    int bottom_;
    std::vector<std::vector<Cell>> grid_;
    int row_ = 0;
    int col_ = 0;
    bool wrapPending_ = false;
    Style style_;
    Saved saved_;
    std::string last_;     // the last character printed, for the repeat sequence
    std::string pending_;  // the start of a sequence or character still to come
};

}  // namespace testsupport
