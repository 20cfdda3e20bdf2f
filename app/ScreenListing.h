#pragma once
#include <string>
#include <vector>

#include "app/ScreenElement.h"

namespace app {

// The screen as plain lines, for scripts and output that is not a terminal: one line per thing shown,
// from the top of the screen down and left to right, then the notices.
//   KORVAN - Judge of Tarvos      a text
//     [1] Start patrol            a button (" (off)" when it cannot be pressed)
//     [a] <Crate> Crate           a touchable object: its name, then its texts
//     [##########....]            a bar
//     (StarFull)                  an icon
//   ! The game could not be saved  a notice
class ScreenListing {
public:
    static std::string Render(const ScreenSnapshot& snapshot, const std::vector<std::string>& notices);
    // The line of one element; empty for a text that belongs to a button or touchable object.
    static std::string LineOf(const ScreenElement& element);
};

}  // namespace app
