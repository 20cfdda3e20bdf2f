/*
 * Copies a shared mesh on first access; own_ remembers that copy, so assigning another sharedMesh
 * triggers a fresh one.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (sharedMesh && sharedMesh != own_) {
        own_ = std::make_shared<Mesh>(*sharedMesh);
        sharedMesh = own_;
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    sharedMesh = value;
    own_ = std::move(value);
}

}  // namespace engine
