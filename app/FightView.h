#pragma once
#include "app/ScreenElement.h"

namespace app {

// The fight as a text screen shows it where the phone shows plates over the figures: one line for the
// hero and one per perp, in a stable order (the perps by their place on the screen), whose move comes
// next, and the fight's messages. Filled while the hero's plate is up; the perps' and the hero's touch
// keys come from the snapshot's elements.
class FightView {
public:
    static void Fill(ScreenSnapshot& snapshot);
};

}  // namespace app
