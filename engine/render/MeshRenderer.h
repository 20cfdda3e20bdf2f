#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
    }
};

}  // namespace engine
