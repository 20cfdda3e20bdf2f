#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/CharGrid.h"
#include "app/Display.h"
#include "app/NoticeBoard.h"
#include "app/PromptLine.h"

struct screen;  // ncurses' terminal

namespace app {

class ScreenCollector;

// The interactive game on the terminal through ncurses: the scene laid out on all rows but the last
// two (ScreenLayout), the newest notice above the prompt, and the prompt with the last command's
// answer beside it. Longer answers (help, screen) cover the scene a page at a time, a key for each. Only changed rows
// are written; a resize lays the scene out again for the new size. NO_COLOR turns colours off.
class CursesDisplay : public Display {
public:
    // Null when the terminal cannot be driven.
    static std::unique_ptr<CursesDisplay> Open(ScreenCollector& screen);
    ~CursesDisplay() override;
    CursesDisplay(const CursesDisplay&) = delete;
    CursesDisplay& operator=(const CursesDisplay&) = delete;

    void Refresh() override;
    std::vector<std::string> ReadLines() override;
    void Show(const CommandResult& result) override;
    bool InputClosed() const override { return false; }

private:
    CursesDisplay(::screen* terminal, ScreenCollector& screen, bool colors)
        : terminal_(terminal), screen_(screen), colors_(colors) {}
    CharGrid Compose(int cols, int rows);
    void Write(const CharGrid& frame, int row);
    int Attributes(const CellStyle& style) const;

    ::screen* terminal_;
    ScreenCollector& screen_;
    bool colors_;
    NoticeBoard notices_;
    PromptLine prompt_;
    CharGrid shown_;
    std::string answer_;
    bool answerFailed_ = false;
    std::vector<std::string> page_;
    int pageStart_ = 0;
};

}  // namespace app
