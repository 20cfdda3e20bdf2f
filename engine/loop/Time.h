#pragma once

namespace engine {

// Time of the current engine, as the game reads it.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double timeAsDouble();
};

}  // namespace engine
