#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "game/presentation/ParallaxCameraEffect.h"

using namespace game;
using engine::Vector3;

namespace {

// A camera at (0, 1, -10) looking down +z, started on the machine's motion stand-in (held still).
struct TiltWorld {
    engine::Engine e;
    ParallaxCameraEffect* effect = nullptr;
    Vector3 start;

    TiltWorld() {
        engine::Input::HoldStill();
        auto* camera = engine::GameObject::Create("Camera3D");
        camera->transform()->SetPosition({0, 1, -10});
        effect = camera->AddComponent<ParallaxCameraEffect>();
        e.RunFrame();
        effect->InitialiseParallaxCamera(true);
        start = Position();
    }
    Vector3 Position() const { return effect->transform()->position(); }
    void Tilt(Vector3 gravity) {
        engine::Gyroscope g;
        g.gravity = gravity;
        engine::Input::SetGyroscope(g);
    }
    // The sway of the camera about the pivot, in radians: yaw and the pitch off the start.
    float Yaw() const {
        const Vector3 d = Position() - effect->pivotPos;
        return std::atan2(-d.x, -d.z);
    }
    float Pitch() const {
        const Vector3 d = Position() - effect->pivotPos;
        const Vector3 d0 = start - effect->pivotPos;
        return std::asin(d.y / d.Magnitude()) - std::asin(d0.y / d0.Magnitude());
    }
};

float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

TEST(ParallaxCameraEffect, HeldStillTheCameraStays) {
    TiltWorld w;
    EXPECT_TRUE(w.effect->useGyro);
    EXPECT_LT(Distance(w.start, {0, 1, -10}), 0.01f);
    w.e.RunFrames(120);
    EXPECT_LT(Distance(w.Position(), w.start), 1e-4f);
}

// However far the phone is tilted, the sway stays within its 15 degree yaw and 3 degree pitch, on the
// sphere around the pivot; kept at the new angle, the view comes back to the centre.
TEST(ParallaxCameraEffect, ATiltSwaysWithinTheLimitsThenRecentres) {
    const struct {
        Vector3 gravity;
    } tilts[] = {{{0.3f, 0, -0.95f}}, {{1, 0, 0}}, {{-1, 0, 0}}, {{0, 0, 1}}, {{0, 0.7f, -0.7f}}};
    for (const auto& t : tilts) {
        TiltWorld w;
        w.Tilt(t.gravity);
        float furthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            w.e.RunFrame();
            furthest = std::max(furthest, Distance(w.Position(), w.start));
            EXPECT_LE(std::abs(w.Yaw()), ParallaxCameraEffect::maxPhi + 1e-4f) << frame;
            EXPECT_LE(std::abs(w.Pitch()), ParallaxCameraEffect::maxTheta + 1e-3f) << frame;
            EXPECT_NEAR(Distance(w.Position(), w.effect->pivotPos), w.effect->pivotDist, 1e-3f) << frame;
        }
        EXPECT_GT(furthest, 0.05f) << t.gravity.x << "," << t.gravity.z;
        w.e.RunFrames(600);
        EXPECT_LT(Distance(w.Position(), w.start), 0.01f) << t.gravity.x << "," << t.gravity.z;
    }
}

}  // namespace
