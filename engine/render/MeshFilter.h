#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws. sharedMesh may be shared with other filters;
// mesh() gives this filter its own copy, made on first access and kept while sharedMesh holds it.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    std::shared_ptr<Mesh> mesh();
    // Takes `value` as this filter's own mesh.
    void SetMesh(std::shared_ptr<Mesh> value);

    template <class V>
    void Reflect(V& v) {
        v("mesh", sharedMesh);
    }

private:
    std::shared_ptr<Mesh> own_;
};

}  // namespace engine
