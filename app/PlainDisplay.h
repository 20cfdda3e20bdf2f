#pragma once
#include <iosfwd>
#include <string>

#include "app/Display.h"
#include "app/NoticeBoard.h"
#include "app/PromptLine.h"

namespace app {

class ScreenCollector;

// The interactive game as plain lines, for output that is not a terminal: the screen's listing
// (ScreenListing) each time it changes, then a prompt; lines are read from a file descriptor.
class PlainDisplay : public Display {
public:
    PlainDisplay(ScreenCollector& screen, std::ostream& out, int inputFd)
        : screen_(screen), out_(out), inputFd_(inputFd) {}

    void Refresh() override;
    std::vector<TypedCommand> ReadCommands() override;
    void Show(const CommandResult& result) override;
    bool InputClosed() const override { return closed_; }

private:
    ScreenCollector& screen_;
    std::ostream& out_;
    int inputFd_;
    NoticeBoard notices_;
    PromptLine prompt_;
    std::string shown_;
    bool closed_ = false;
};

}  // namespace app
