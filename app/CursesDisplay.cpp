#include "app/CursesDisplay.h"

#include <curses.h>

#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "app/ScreenLayout.h"
#include "app/StyledText.h"

namespace app {

namespace {
// Rows under the scene: the notice and the prompt.
constexpr int kStatusRows = 2;
constexpr int kEscapeDelayMs = 25;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Put(CharGrid& grid, int row, int col, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        if (col >= grid.cols()) return;
        if (c.glyph != "\n") grid.At(row, col++) = c;
    }
}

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
}  // namespace

std::unique_ptr<CursesDisplay> CursesDisplay::Open(ScreenCollector& screen) {
    std::setlocale(LC_ALL, "");
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return nullptr;
    cbreak();  // Ctrl-C still raises SIGINT, which quits the game the way quit does
    noecho();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    const char* noColor = std::getenv("NO_COLOR");
    bool colors = !(noColor && *noColor) && has_colors();
    if (colors) {
        start_color();
        use_default_colors();
        for (short c = 0; c < 8; ++c) init_pair(static_cast<short>(c + 1), c, -1);
    }
    return std::unique_ptr<CursesDisplay>(new CursesDisplay(terminal, screen, colors));
}

CursesDisplay::~CursesDisplay() {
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

CharGrid CursesDisplay::Compose(int cols, int rows) {
    int sceneRows = std::max(0, rows - kStatusRows);
    CharGrid frame(cols, rows);
    if (!page_.empty() && sceneRows > 1) {
        // A page of the answer with its last row for the hint; a key shows the next.
        int shown = sceneRows - 1;
        pageStart_ = std::min(pageStart_, static_cast<int>(page_.size()) - 1);
        for (int r = 0; r < shown && pageStart_ + r < static_cast<int>(page_.size()); ++r)
            Put(frame, r, 0, StyledText::Plain(page_[pageStart_ + r]));
        bool more = pageStart_ + shown < static_cast<int>(page_.size());
        Put(frame, shown, 0,
            StyledText::Plain(more ? "(press a key for more)" : "(press a key to go back)", {.dim = true}));
    } else {
        CharGrid scene = ScreenLayout::LayOut(screen_.Collect(), cols, sceneRows);
        for (int r = 0; r < sceneRows; ++r)
            for (int c = 0; c < cols; ++c) frame.At(r, c) = scene.At(r, c);
    }
    if (rows >= kStatusRows) {
        std::vector<std::string> notices = notices_.Current(Now());
        if (!notices.empty()) {
            std::string text = "! " + notices.back();
            if (notices.size() > 1) text += "  (+" + std::to_string(notices.size() - 1) + " more)";
            Put(frame, rows - 2, 0, StyledText::Plain(text, {.color = 1, .bold = true}));
        }
    }
    if (rows >= 1) {
        std::vector<Cell> prompt = StyledText::Plain("> " + prompt_.Text());
        if (prompt_.Text().empty() && !answer_.empty()) {
            prompt.push_back({" ", {}});
            for (Cell& c : StyledText::Plain(answer_, {.color = answerFailed_ ? 1 : -1, .dim = !answerFailed_}))
                prompt.push_back(c);
        }
        Put(frame, rows - 1, 0, prompt);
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
    bool resized = frame.cols() != shown_.cols() || frame.rows() != shown_.rows();
    if (resized) clearok(curscr, TRUE);
    for (int r = 0; r < frame.rows(); ++r)
        if (resized || !frame.RowEquals(shown_, r)) Write(frame, r);
    move(std::max(0, rows - 1), std::min(cols - 1, 2 + static_cast<int>(StyledText::Characters(prompt_.Text()).size())));
    shown_ = std::move(frame);
    refresh();
}

std::vector<std::string> CursesDisplay::ReadLines() {
    std::vector<std::string> lines;
    for (int key = getch(); key != ERR; key = getch()) {
        if (key == KEY_RESIZE) {
            shown_ = CharGrid();  // lay out again for the new size
            continue;
        }
        if (!page_.empty()) {
            int rows = getmaxy(stdscr);
            pageStart_ += std::max(1, rows - kStatusRows - 1);
            if (pageStart_ >= static_cast<int>(page_.size()) || rows - kStatusRows <= 1) page_.clear();
            continue;
        }
        int fed = key == KEY_ENTER ? PromptLine::kEnter
                  : key == KEY_BACKSPACE ? PromptLine::kBackspace
                  : key >= KEY_MIN ? PromptLine::kOtherKey
                                     : key;
        if (prompt_.Text().empty() && fed != PromptLine::kEnter) answer_.clear();
        if (auto line = prompt_.Feed(fed)) lines.push_back(std::move(*line));
    }
    return lines;
}

void CursesDisplay::Show(const CommandResult& result) {
    std::string text = result.ok ? result.output : result.error;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    answerFailed_ = !result.ok;
    if (text.find('\n') != std::string::npos) {
        page_ = Lines(text);
        pageStart_ = 0;
        answer_.clear();
    } else {
        answer_ = text;
    }
}

}  // namespace app
