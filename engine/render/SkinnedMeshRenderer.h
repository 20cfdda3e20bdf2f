#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer that carries its own mesh (a deformed model) instead of a MeshFilter's.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("mesh", sharedMesh);
    }
};

}  // namespace engine
