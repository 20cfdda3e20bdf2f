#pragma once
#include <string>
#include <vector>

#include "app/CharGrid.h"
#include "app/ScreenElement.h"

namespace app {

struct LayoutOptions {
    std::string pendingKey;  // a card picked up, waiting for its target's key: drawn marked
    int messagesBack = 0;    // how many lines the fight's messages are scrolled back
    friend bool operator==(const LayoutOptions&, const LayoutOptions&) = default;
};

// Where each shown thing went, for the checks that nothing is drawn over anything else.
struct PlacedBox {
    int row = 0, col = 0, width = 0, height = 0;
    int element = -1;  // -1 for the panel, the messages and the captions
};

struct Layout {
    CharGrid grid;
    bool fits = true;       // false: the screen needs more rows than there are, and says so
    int rowsNeeded = 0;     // at this width
    int cutWords = 0;       // words longer than a whole line, cut
    std::vector<PlacedBox> boxes;
    int messageLines = 0;   // of the fight's history, how many fit
};

// Lays a screen out on a grid of characters in reading order, so that nothing is ever drawn over
// anything else: the screen's rows from the top down, each row's things left to right where their
// place on the screen puts them, moved right or onto the next line when they would meet, and down when
// the row above needs the room. A fight puts its panel under the screen's top row of things: one line
// per fighter, whose move comes next, and the fight's messages in the rows left over. The captions of
// what is heard take the last row. When the screen needs more rows than the grid has, the grid says to
// make the terminal larger instead.
class ScreenLayout {
public:
    static Layout LayOut(const ScreenSnapshot& snapshot, int cols, int rows, const LayoutOptions& options = {});
    // The fewest rows a fight's messages keep.
    static constexpr int kFewestMessageLines = 2;
};

}  // namespace app
