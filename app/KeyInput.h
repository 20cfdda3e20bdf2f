#pragma once
#include <string>
#include <vector>

#include "app/PromptLine.h"
#include "app/ScreenElement.h"

namespace app {

// The terminal screen's keys, one keystroke each: a thing's key touches it, a card's key picks it up
// and its target's key plays it there, Space and Enter take the screen's way on, Esc puts a picked-up
// card back, a drastic key asks once, and ':' opens a line for a typed command. Each key becomes one of
// the front end's commands (CommandRunner), so the terminal and scripts touch the game alike.
class KeyInput {
public:
    // Keys a terminal library decoded, besides characters: the typed line's own, and these.
    static constexpr int kEnter = PromptLine::kEnter;
    static constexpr int kBackspace = PromptLine::kBackspace;
    static constexpr int kOther = PromptLine::kOtherKey;
    static constexpr int kEscape = -4;
    static constexpr int kPageUp = -5;
    static constexpr int kPageDown = -6;
    static constexpr int kRedraw = -7;  // Ctrl-L

    struct Action {
        enum class Kind { None, Command, Help, Redraw, ScrollBack, ScrollForward };
        Kind kind = Kind::None;
        std::string command;     // Command: a line for CommandRunner
        bool confirmed = false;  // the player already said yes to a key that asks first
    };

    // One key, against what the screen shows now.
    Action Feed(int key, const ScreenSnapshot& screen);

    // What the line under the screen says while input is half made: the typed command, the picked-up
    // card, the question; empty when none.
    std::string Prompt() const;
    // Said in answer to the last key, when it did nothing in the game ("No key 'z' on this screen").
    const std::string& Said() const { return said_; }
    const std::string& PendingCard() const { return pending_; }

private:
    Action Touch(const ScreenElement& e);
    Action Command(std::string line);
    // The picked-up card played on the targets picked so far.
    Action Play();

    PromptLine line_;
    bool typing_ = false;
    bool looking_ = false;
    std::string pending_;      // a picked-up card's key
    std::string pendingName_;
    std::string heroHint_;  // " (k: Korvan)" where the hero is on the screen to be a target
    int picks_ = 1;                    // how many targets it takes
    std::string slider_;       // a slider's key, waiting for + - or a number
    std::string sliderName_;
    int sliderValue_ = 0;      // its value now, in percent
    std::string number_;       // typed so far
    std::vector<std::string> targets_;  // those picked so far
    std::string confirmKey_;   // a drastic key waiting for y
    std::string question_;
    std::string said_;
};

}  // namespace app
