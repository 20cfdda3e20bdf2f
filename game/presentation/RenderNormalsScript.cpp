/*
 * Draws a line along the normal of each vertex of the object's shared mesh, anew every frame and
 * in world space.
 */
#include "game/presentation/RenderNormalsScript.h"

#include "engine/object/GameObject.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshFilter.h"

namespace game {

void RenderNormalsScript::Update() {
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const engine::Mesh& mesh = *filter->sharedMesh;
    const engine::Quaternion turn = transform()->rotation();
    // Stops at the shorter list, so a mesh without normals draws nothing.
    for (size_t i = 0; i < mesh.vertices.size() && i < mesh.normals.size(); ++i) {
        const engine::Vector3 start = transform()->TransformPoint(mesh.vertices[i]);
        // The normal is turned but not scaled, so the object's scale leaves the line length alone.
        engine::DebugLines::DrawLine(start, start + (turn * mesh.normals[i]) * normalLength);
    }
}

}  // namespace game
