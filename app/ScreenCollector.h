#pragma once
#include "app/KeyAssigner.h"
#include "app/ScreenElement.h"

namespace app {

// Reads the loaded scenes as the player sees them: the visible texts, bars, icons, buttons and
// touchable objects, each where its camera or canvas puts it on the screen. An element covered by an
// opaque image drawn over it is left out; one under a half-transparent cover is dimmed. The keys of
// the touchable ones stay with their objects from one collection to the next.
class ScreenCollector {
public:
    ScreenSnapshot Collect();

private:
    KeyAssigner keys_;
};

}  // namespace app
