#pragma once
#include "app/CharGrid.h"
#include "app/ScreenElement.h"

namespace app {

// Places what the screen shows onto a grid of characters: each element where it is on the screen,
// scaled to the grid, so the same scene fills a small terminal or a large one. Texts wrap within their
// rectangles; a key is written before the first text of its object ("[a] Punk"), or with the object's
// name when it shows none. Where two things would overlap the later one moves a little, keys first so
// that nothing touchable is ever lost, then texts, bars and icons, each drawn-over one before the one
// below it.
class ScreenLayout {
public:
    static CharGrid LayOut(const ScreenSnapshot& snapshot, int cols, int rows);
};

}  // namespace app
