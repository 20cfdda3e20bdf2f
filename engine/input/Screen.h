#pragma once
#include "engine/loop/Engine.h"

namespace engine {

// The size of the screen in pixels, per engine. The front end sets it from the device (or the terminal);
// tests and the headless program keep the phone's 1080 x 1920.
class Screen : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Screen(Engine&) {}

    static int width();
    static int height();
    // False (and logged) for a size that is not positive.
    static bool SetResolution(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace engine
