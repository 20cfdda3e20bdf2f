#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/KeyAssigner.h"
#include "app/ScreenElement.h"
#include "app/ScreenWalk.h"

namespace app {

// Reads the loaded scenes as the player sees them: the visible texts, bars, icons, buttons and
// touchable objects, each where its camera or canvas puts it on the screen. An element covered by an
// opaque image drawn over it is left out; one under a half-transparent cover is dimmed. The keys of
// the touchable ones stay with their objects from one collection to the next.
class ScreenCollector {
public:
    ScreenCollector();
    ~ScreenCollector();
    ScreenCollector(const ScreenCollector&) = delete;
    ScreenCollector& operator=(const ScreenCollector&) = delete;

    ScreenSnapshot Collect();
    // The same into a snapshot read before, whose room is kept: a reading every frame then takes little
    // new memory.
    void Collect(ScreenSnapshot& into);

private:
    class Reader;
    ScreenWalk walk_;
    std::unique_ptr<Reader> reader_;
    KeyAssigner keys_;
    std::vector<int> newIndex_;
    std::vector<std::tuple<int, int, int>> layers_, order_;
    std::vector<bool> named_;
    std::string scratch_, plain_, captions_;
};

}  // namespace app
