#pragma once

namespace engine {

// Frame times are sums of 1/30 s: a wait or a clip that ends "at" a frame must end on that frame.
inline constexpr double kTimeEpsilon = 1e-6;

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
