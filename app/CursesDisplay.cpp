/*
 * Shows the game on a curses terminal and turns typed keys into commands. ReadCommands drains the
 * waiting keys, giving each to the open help page or to the key input, and returns the commands
 * for the caller to run; Show takes a result back as a one-line answer or as a page. Refresh
 * composes a full frame from the page or the scene layout plus the status rows, and writes only
 * the rows that differ from the last frame. Emptying that remembered frame is how other methods
 * force a full redraw.
 */
#include "app/CursesDisplay.h"

#include <curses.h>

#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "app/ScreenHelp.h"
#include "app/ScreenLayout.h"
#include "app/StyledText.h"

namespace app {

namespace {
constexpr int kEscapeDelayMs = 25;
constexpr int kCtrlL = 12;
constexpr int kMessageScrollLines = 3;
constexpr const char* kHint = "? keys and help  \u00B7  Space: go on  \u00B7  x: look  \u00B7  : command  \u00B7  q: quit";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Clips at the right edge only, so row and the starting col must lie inside the grid. A newline
// cell is dropped and takes up no column.
void Put(CharGrid& grid, int row, int col, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        if (col >= grid.cols()) return;
        if (c.glyph != "\n") grid.At(row, col++) = c;
    }
}

// A final newline adds no empty line, but blank lines inside stay: "a\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// A notice or an answer cut to the row, with a mark when it goes on.
std::vector<Cell> Fitted(const std::string& text, int cols, CellStyle style) {
    std::vector<Cell> cells = StyledText::Plain(text, style);
    if (static_cast<int>(cells.size()) > cols && cols > 0) {
        // The mark takes the last cell kept: "abcdefg" in 5 columns becomes "abcd…".
        cells.resize(cols);
        cells.back() = {"\u2026", style};
    }
    return cells;
}

// Terminals send 127 or 8 for Backspace, so both count. Curses codes not listed become kOther,
// which keeps an arrow key from being taken for a character; plain characters pass unchanged.
int Decoded(int key) {
    switch (key) {
        case KEY_ENTER:
        case '\n':
        case '\r':
            return KeyInput::kEnter;
        case 27:
            return KeyInput::kEscape;
        case KEY_BACKSPACE:
        case 127:
        case 8:
            return KeyInput::kBackspace;
        case KEY_PPAGE:
            return KeyInput::kPageUp;
        case KEY_NPAGE:
            return KeyInput::kPageDown;
        case kCtrlL:
            return KeyInput::kRedraw;
        default:
            return key >= KEY_MIN ? KeyInput::kOther : key;
    }
}
}  // namespace

std::unique_ptr<CursesDisplay> CursesDisplay::Open(ScreenCollector& screen) {
    // Must come before newterm: curses takes the character encoding from the locale, and the
    // glyphs are UTF-8.
    std::setlocale(LC_ALL, "");
    // Unlike initscr, which ends the program on failure, newterm returns null, so the caller can
    // go on without a display.
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return nullptr;
    cbreak();  // Ctrl-C still raises SIGINT, which quits the game the way quit does
    noecho();
    keypad(stdscr, TRUE);
    // Makes getch return ERR at once when no key waits, which is what ends the loop in
    // ReadCommands.
    nodelay(stdscr, TRUE);
    // Curses waits this long after an Esc byte to see whether it begins a longer key sequence; a
    // short wait makes a lone Esc quick.
    set_escdelay(kEscapeDelayMs);
    curs_set(0);
    const char* noColor = std::getenv("NO_COLOR");
    bool colors = !(noColor && *noColor) && has_colors();
    if (colors) {
        start_color();
        use_default_colors();
        // Pair 0 is reserved for the default colours, so colour c is pair c + 1, as Attributes
        // expects: red, 1, is pair 2. The background -1 works only after use_default_colors.
        for (short c = 0; c < 8; ++c) init_pair(static_cast<short>(c + 1), c, -1);
    }
    return std::unique_ptr<CursesDisplay>(new CursesDisplay(terminal, screen, colors));
}

CursesDisplay::~CursesDisplay() {
    // Gives the terminal back its normal mode before the screen is freed.
    endwin();
    delscreen(terminal_);
}

int CursesDisplay::Attributes(const CellStyle& style) const {
    int a = A_NORMAL;
    if (colors_ && style.color >= 0) a |= COLOR_PAIR(style.color + 1);
    if (style.bold) a |= A_BOLD;
    if (style.dim) a |= A_DIM;
    if (style.reverse) a |= A_REVERSE;
    return a;
}

// Builds the frame in memory without drawing. When there is no room for a page and its hint, the
// scene is laid out instead even though a page is open.
CharGrid CursesDisplay::Compose(int cols, int rows) {
    const int sceneRows = std::max(0, rows - kStatusRows);
    CharGrid frame(cols, rows);
    if (!page_.empty() && sceneRows > 1) {
        // A page of help with its last row for the hint; a key shows the next.
        const int shown = sceneRows - 1;
        pageStart_ = std::min(pageStart_, static_cast<int>(page_.size()) - 1);
        for (int r = 0; r < shown && pageStart_ + r < static_cast<int>(page_.size()); ++r)
            Put(frame, r, 0, Fitted(page_[pageStart_ + r], cols, {}));
        const bool more = pageStart_ + shown < static_cast<int>(page_.size());
        Put(frame, shown, 0,
            StyledText::Plain(more ? "(any key: more, Esc: back to the game)" : "(any key: back to the game)", {.dim = true}));
    } else {
        const Layout& layout = view_.Update(cols, sceneRows, {keys_.PendingCard(), messagesBack_});
        for (int r = 0; r < sceneRows; ++r)
            for (int c = 0; c < cols; ++c) frame.At(r, c) = layout.grid.At(r, c);
    }
    if (rows >= kStatusRows) {
        // One row serves three sources, in this order: notices, what the key input says, the last
        // command's answer. Of three notices the last is shown with "(+2 more)".
        const std::vector<std::string> notices = notices_.Current(Now());
        if (!notices.empty()) {
            std::string text = "! " + notices.back();
            if (notices.size() > 1) text += "  (+" + std::to_string(notices.size() - 1) + " more)";
            Put(frame, rows - 2, 0, Fitted(text, cols, {.color = 1, .bold = true}));
        } else if (const std::string& said = !keys_.Said().empty() ? keys_.Said() : answer_; !said.empty()) {
            // Only a command's answer can be marked as failed, not the key input's own words.
            const bool failed = keys_.Said().empty() && answerFailed_;
            Put(frame, rows - 2, 0, Fitted(said, cols, {.color = failed ? 1 : -1, .bold = failed}));
        }
    }
    if (rows >= 1) {
        const std::string prompt = keys_.Prompt();
        Put(frame, rows - 1, 0, Fitted(prompt.empty() ? kHint : prompt, cols, {.bold = !prompt.empty(), .dim = prompt.empty()}));
    }
    return frame;
}

void CursesDisplay::Write(const CharGrid& frame, int row) {
    int cols = frame.cols();
    if (row == frame.rows() - 1) --cols;  // the last cell would scroll the screen
    move(row, 0);
    for (int c = 0; c < cols; ++c) {
        const Cell& cell = frame.At(row, c);
        attrset(Attributes(cell.style));
        addstr(cell.glyph.c_str());
    }
    attrset(A_NORMAL);
}

void CursesDisplay::Refresh() {
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    CharGrid frame = Compose(cols, rows);
    // An empty shown_ has another size than the frame, so it also counts as resized and brings a
    // full repaint.
    bool resized = frame.cols() != shown_.cols() || frame.rows() != shown_.rows();
    // On curscr this makes the next refresh clear the terminal and paint it whole, whatever curses
    // believes is there.
    if (resized) clearok(curscr, TRUE);
    for (int r = 0; r < frame.rows(); ++r)
        if (resized || !frame.RowEquals(shown_, r)) Write(frame, r);
    shown_ = std::move(frame);
    refresh();
}

void CursesDisplay::ShowPage(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    page_ = Lines(text);
    pageStart_ = 0;
}

void CursesDisplay::TurnPage(int key) {
    const int rows = getmaxy(stdscr);
    // The same number of lines Compose shows on a page, so none is skipped or repeated.
    pageStart_ += std::max(1, rows - kStatusRows - 1);
    // Gets the raw curses key, hence 27 for Esc. In a window too low for a page any key closes it,
    // since Compose is not showing it.
    if (key == 27 || pageStart_ >= static_cast<int>(page_.size()) || rows - kStatusRows <= 1) page_.clear();
}

std::vector<TypedCommand> CursesDisplay::ReadCommands() {
    std::vector<TypedCommand> commands;
    for (int key = getch(); key != ERR; key = getch()) {
        if (key == KEY_RESIZE) {
            shown_ = CharGrid();  // lay out again for the new size
            continue;
        }
        // An open page takes every key except a resize, so nothing typed over it reaches the game.
        if (!page_.empty()) {
            TurnPage(key);
            continue;
        }
        answer_.clear();
        // Commands run only after this method returns, so keys typed in one burst are read before
        // any of them has taken effect.
        const KeyInput::Action a = keys_.Feed(Decoded(key), view_.snapshot());
        switch (a.kind) {
            case KeyInput::Action::Kind::Command:
                commands.push_back({a.command, a.confirmed});
                break;
            case KeyInput::Action::Kind::Help:
                ShowPage(ScreenHelp::Keys(view_.snapshot()) + "\n" + ScreenHelp::SingleKeys() + "\n" + ScreenHelp::Legend(view_.snapshot()));
                break;
            case KeyInput::Action::Kind::Redraw:
                shown_ = CharGrid();
                break;
            case KeyInput::Action::Kind::ScrollBack:
                messagesBack_ += kMessageScrollLines;
                break;
            case KeyInput::Action::Kind::ScrollForward:
                // 0 is the newest end of the messages; scrolling forward stops there.
                messagesBack_ = std::max(0, messagesBack_ - kMessageScrollLines);
                break;
            case KeyInput::Action::Kind::None:
                break;
        }
    }
    return commands;
}

void CursesDisplay::Show(const CommandResult& result) {
    std::string text = result.ok ? result.output : result.error;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    answerFailed_ = !result.ok;
    if (text.find('\n') != std::string::npos) {
        ShowPage(text);
        answer_.clear();
    } else {
        // A result without text empties the row, so an older answer does not linger.
        answer_ = text;
    }
}

}  // namespace app
