#pragma once
#include <string>
#include <vector>

#include "app/CharGrid.h"
#include "app/ScreenElement.h"

namespace app {

// What each shown element says, in the words and styles both displays use, in reading order: rows from
// the top of the screen down, left to right within a row. A button or touchable thing is one item with
// its key, name and values ("[1] Jab: cost 2 · 8 damage · level 1"); its own texts are in it, not
// apart. The fighters of a fight are on the panel instead (FightPanel).
struct ScreenItem {
    int element = -1;  // in the snapshot's elements
    std::vector<Cell> cells;  // may hold new lines ("\n" cells) where a text has them
    std::string plain;        // the same in plain characters, on one line
    float row = 0;            // reading-order row, from the top of the screen
    float within = 0;         // its own row, inside a row group
    float x = 0;              // the element's centre, in screen pixels
    float width = 0;          // the element's rectangle, in screen pixels; 0 for a point in the world
    bool top = false;         // in the top part of the screen (above a fight's panel)
};

class ScreenItems {
public:
    // Reading-order rows on a screen of this height: elements this close in height read as one row.
    static constexpr float kRowsPerScreen = 48;
    // The part of the screen above a fight's panel.
    static constexpr float kTopShare = 0.2f;

    // `pendingKey`: the key of a card picked up and waiting for its target's key, drawn marked.
    static std::vector<ScreenItem> Of(const ScreenSnapshot& snapshot, const std::string& pendingKey = "");

    // A key as it is written on the screen: "[1]", "[esc]".
    static std::string Tag(const std::string& key);
    // One fighter of the panel: "[a] Punk: HP 12/35 · armour 0/0 · courage 12/100".
    static std::vector<Cell> FighterCells(const FightPanel::Fighter& f, bool colors = true);
    static std::string FighterLine(const FightPanel::Fighter& f);
    // The colour a tone is drawn in; -1 for the terminal's own.
    static int ColorOf(Tone tone);
};

}  // namespace app
