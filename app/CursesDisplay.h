#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/CharGrid.h"
#include "app/Display.h"
#include "app/KeyInput.h"
#include "app/NoticeBoard.h"
#include "app/SceneView.h"
#include "app/ScreenElement.h"

struct screen;  // ncurses' terminal

namespace app {

class ScreenCollector;

// The interactive game on the terminal through ncurses: the scene laid out on all rows but the last
// two (ScreenLayout), then a line for the newest notice or the answer to the last key, then a line for
// input half made (a picked-up card, a question, a typed command) or the keys that are the same on
// every screen. Keys act as they are pressed (KeyInput). Help covers the scene a page at a time. Only
// changed rows are written; a resize lays the scene out again; Ctrl-L draws it all again. NO_COLOR
// turns colours off.
class CursesDisplay : public Display {
public:
    // Null when the terminal cannot be driven.
    static std::unique_ptr<CursesDisplay> Open(ScreenCollector& screen);
    ~CursesDisplay() override;
    CursesDisplay(const CursesDisplay&) = delete;
    CursesDisplay& operator=(const CursesDisplay&) = delete;

    void Refresh() override;
    std::vector<TypedCommand> ReadCommands() override;
    void Show(const CommandResult& result) override;
    bool InputClosed() const override { return false; }

    // The rows under the scene.
    static constexpr int kStatusRows = 2;

private:
    CursesDisplay(::screen* terminal, ScreenCollector& screen, bool colors)
        : terminal_(terminal), view_(screen), colors_(colors) {}
    CharGrid Compose(int cols, int rows);
    void Write(const CharGrid& frame, int row);
    int Attributes(const CellStyle& style) const;
    void ShowPage(std::string text);
    // A key while a page covers the scene: the next page, or back to the scene.
    void TurnPage(int key);

    ::screen* terminal_;
    SceneView view_;  // what the player sees now: keys act on it
    bool colors_;
    NoticeBoard notices_;
    KeyInput keys_;
    CharGrid shown_;
    std::string answer_;
    bool answerFailed_ = false;
    std::vector<std::string> page_;
    int pageStart_ = 0;
    int messagesBack_ = 0;
};

}  // namespace app
