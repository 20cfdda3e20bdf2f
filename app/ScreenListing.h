#pragma once
#include <string>
#include <vector>

#include "app/ScreenElement.h"

namespace app {

// The screen as plain lines, for scripts, pipes and screen readers: the same names, words and keys as
// the terminal screen, one thing per line (the texts of a row group on one), in reading order (top down,
// left to right), then what is heard and the notices. A fight lists its fighters and the newest of its messages after the screen's
// top row.
//   KORVAN - Judge of Tarvos               a text
//   Credits 1200                           a text with its word
//     [1] Start patrol                     a button (" (off)" when it cannot be pressed)
//     [a] Punk: HP 12/35 · armour 0/0      a fighter, or a touchable thing with its values
//     Trait [40 %]                         a bar
//     ★ star met                           a picture that carries meaning
//   Messages:                              the fight's newest messages
//   ~ Korvan fists jab                     what is heard
//   ! The game could not be saved          a notice
class ScreenListing {
public:
    static constexpr int kMessagesListed = 6;

    static std::string Render(const ScreenSnapshot& snapshot, const std::vector<std::string>& notices);
};

}  // namespace app
