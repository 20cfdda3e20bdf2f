#pragma once
#include <string>

#include "engine/object/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite in the world, by asset name, tinted by colour.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
    }
};

}  // namespace engine
