/*
 * Gives the game static access to the current engine's TimeState, which is looked up anew on every
 * call.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Engine.h"

namespace engine {

namespace {
TimeState& T() {
    return Engine::Current().GetTime();
}
}  // namespace

float Time::time() {
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::deltaTime() {
    // Inside a fixed step the caller gets the fixed delta.
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
int Time::frameCount() {
    return T().frameCount;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0: -0.5 becomes 0.
    T().timeScale = scale < 0 ? 0 : scale;
}

}  // namespace engine
