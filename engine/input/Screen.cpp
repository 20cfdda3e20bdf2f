/*
 * Keeps the screen size in the current engine's Screen system; with no engine, reads give the
 * defaults and setting fails.
 */
#include "engine/input/Screen.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

int Screen::width() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<Screen>().width_ : kDefaultWidth;
}

int Screen::height() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<Screen>().height_ : kDefaultHeight;
}

bool Screen::SetResolution(int width, int height) {
    Engine* e = Engine::TryCurrent();
    if (!e || width <= 0 || height <= 0) {
        Log::Error("Cannot set the screen to " + std::to_string(width) + " x " + std::to_string(height) +
                   (e ? "" : " without an engine"));
        return false;
    }
    // GetSystem makes the system on first use, so a size can be set before anything has read one.
    auto& s = e->GetSystem<Screen>();
    s.width_ = width;
    s.height_ = height;
    return true;
}

}  // namespace engine
