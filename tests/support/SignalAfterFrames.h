#pragma once
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace testsupport {

// A test presenter: does one thing after a number of frames, as an animation that ends or reaches its
// hit moment would (clears the ready-stance flag, raises a signal of the turns).
class SignalAfterFrames : public engine::Behaviour {
public:
    int framesLeft = 0;
    std::function<void()> signal;

    void Update() override {
        if (!signal || --framesLeft > 0) return;
        auto raise = std::move(signal);
        signal = nullptr;
        raise();
    }

    static SignalAfterFrames* Start(int frames, std::function<void()> raise) {
        auto* presenter = engine::GameObject::Create("SignalAfterFrames")->AddComponent<SignalAfterFrames>();
        presenter->framesLeft = frames;
        presenter->signal = std::move(raise);
        return presenter;
    }
};

}  // namespace testsupport
