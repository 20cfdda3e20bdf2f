#pragma once
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// Scrolls a material's texture with the clock.
class ScrollingTexture : public engine::Behaviour {
public:
    float scrollX = 0.5f;  // texture units per second
    float scrollY = 0.5f;
    std::string scrollingMaterial;  // by asset name
    float offsetX = 0;
    float offsetY = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("scrollX", scrollX);
        v("scrollY", scrollY);
        v("scrollingMaterial", scrollingMaterial);
    }

    void Update() override;
};

}  // namespace game
