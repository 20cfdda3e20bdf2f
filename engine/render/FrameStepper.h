#pragma once
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

// Steps components of one type once a frame after Update (audio sources, particle systems), only while
// they have something to advance. T provides `bool Step(double gameTime)`, false once it is idle.
template <class T>
class FrameStepper final : public EngineSystem {
public:
    explicit FrameStepper(Engine& engine) : engine_(engine) {
        hook_ = engine.AddHook(FramePhase::AfterUpdate, [this] { StepAll(); });
    }
    ~FrameStepper() override { engine_.RemoveHook(hook_); }

    void Add(T* item) {
        for (const auto& r : items_)
            if (r == item) return;
        items_.emplace_back(item);
    }

private:
    void StepAll() {
        const double now = engine_.GetTime().time;
        // Weak references: a destroyed component simply drops out.
        for (size_t i = 0; i < items_.size();) {
            T* item = items_[i].TryGet();
            if (item && item->Step(now))
                ++i;
            else
                items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<T>> items_;
};

}  // namespace engine
