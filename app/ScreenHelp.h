#pragma once
#include <string>

#include "app/ScreenElement.h"

namespace app {

// What `?` shows: the keys on the screen with what each touches, how keys are pressed, and a legend of
// the words and glyphs the screen uses.
class ScreenHelp {
public:
    // "Keys on the screen:" and a line per key: "  1    Jab (card)".
    static std::string Keys(const ScreenSnapshot& snapshot);
    // The keys that are the same on every screen, for the terminal screen's one-key input.
    static std::string SingleKeys();
    // The words before values and the glyphs, each with what it means.
    static std::string Legend(const ScreenSnapshot& snapshot);
    static const char* RoleWord(Role role);
};

}  // namespace app
