#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class PerpManager;

// The glow of one perp that is in use now: the tutorial's own set during its first two lessons, else
// the normal set. Either part may be missing.
struct TargetGlow {
    static constexpr engine::Color kLit{1, 1, 1, 0.5f};
    static constexpr engine::Color kDimmed{0.25f, 0.28f, 0.5f, 0.5f};

    engine::GameObject* object = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    static TargetGlow InUse(const PerpManager& perp);
    void Show(bool show) const;
    void SetColour(engine::Color colour) const;
};

}  // namespace game
