/*
 * Averages the normals of vertices that share a position and writes them into a mesh's vertex
 * colours, or puts back a list kept earlier. On enabling, doSomething picks between calculating
 * from this object's own mesh filter and loading the kept list. CalculateAverageNormals and
 * CopyOverSmoothedNormals both fill savedAveragedNormals, which LoadData reads, so the list must
 * be filled before loading has an effect. Disabling clears the mesh colours but keeps the list.
 */
#include "game/presentation/AverageMeshNormals.h"

#include <map>
#include <tuple>

#include "engine/object/GameObject.h"
#include "game/core/DebugManager.h"

namespace game {

namespace {

// Being squared, it matches points less than 0.00001 units apart.
constexpr float kSameVertex = 1e-10f;  // squared distance

using Key = std::tuple<float, float, float>;

// Components are stored unscaled, so negative ones stay negative; alpha 1 marks a vertex that
// received a normal.
engine::Color ColourOf(engine::Vector3 n) {
    return {n.x, n.y, n.z, 1};
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return engine::Vector3::Dot(d, d);
}

}  // namespace

engine::Mesh* AverageMeshNormals::Target() {
    if (engine::MeshFilter* filter = meshSource.TryGet()) return filter->mesh().get();
    if (engine::SkinnedMeshRenderer* skinned = skinnedMeshSource.TryGet()) return skinned->sharedMesh.get();
    return nullptr;
}

void AverageMeshNormals::OnEnable() {
    if (!doSomething) {
        LoadData();
        return;
    }
    if (auto* filter = GetComponent<engine::MeshFilter>()) {
        meshSource = engine::Ref<engine::MeshFilter>(filter);
        CalculateAverageNormals();
    }
}

void AverageMeshNormals::OnDisable() {
    if (engine::SkinnedMeshRenderer* skinned = skinnedMeshSource.TryGet(); skinned && skinned->sharedMesh)
        skinned->sharedMesh->colors.clear();
    if (engine::MeshFilter* filter = meshSource.TryGet(); filter && filter->mesh())
        filter->mesh()->colors.clear();
}

void AverageMeshNormals::CalculateAverageNormals() {
    engine::Mesh* mesh = Target();
    if (!mesh) return;
    std::vector<VertInfo> infos;
    infos.reserve(mesh->vertices.size());
    // A vertex beyond the end of the normals gets a zero normal, which still counts in its group's
    // divisor.
    for (size_t i = 0; i < mesh->vertices.size(); ++i)
        infos.push_back({mesh->vertices[i], static_cast<int>(i),
                         i < mesh->normals.size() ? mesh->normals[i] : zeroVec, zeroVec});
    // Grouped by exact position, in vertex order.
    std::map<Key, std::vector<VertInfo*>> groups;
    // The groups point into infos, so infos must not grow or be reordered from here on.
    for (VertInfo& info : infos) groups[{info.vert.x, info.vert.y, info.vert.z}].push_back(&info);
    for (auto& [position, members] : groups) {
        engine::Vector3 sum = zeroVec;
        for (const VertInfo* member : members) sum = sum + member->normal;
        // A group has at least one member, so the division is sound. The mean is not renormalised:
        // (1,0,0) and (0,1,0) give (0.5,0.5,0).
        const engine::Vector3 mean = sum / static_cast<float>(members.size());
        for (VertInfo* member : members) member->averagedNormal = mean;
    }
    std::vector<engine::Color> colours(infos.size());
    for (const VertInfo& info : infos)
        colours[static_cast<size_t>(info.origIndex)] = ColourOf(info.averagedNormal);
    // The mesh takes a copy first, because the next line moves the list away.
    mesh->colors = colours;
    savedAveragedNormals.averagedNormals = std::move(colours);
}

void AverageMeshNormals::LoadData() {
    if (!savedAveragedNormals.averagedNormals) {
        DebugError("AverageMeshNormals on '" + gameObject()->name +
                   "': the average normals have not been calculated");
        return;
    }
    // An empty kept list leaves the mesh's present colours alone.
    if (savedAveragedNormals.averagedNormals->empty()) return;
    // A skinned mesh without a plain one takes the kept colours too.
    if (engine::Mesh* mesh = Target()) mesh->colors = *savedAveragedNormals.averagedNormals;
}

void AverageMeshNormals::CopyOverSmoothedNormals() {
    engine::SkinnedMeshRenderer* smoothed = smoothedRenderer.TryGet();
    engine::SkinnedMeshRenderer* source = skinnedMeshSource.TryGet();
    if (!smoothed || !smoothed->sharedMesh || !source || !source->sharedMesh) return;
    const std::vector<engine::Vector3>& sourceVertices = source->sharedMesh->vertices;
    const std::vector<engine::Vector3>& normals = smoothed->sharedMesh->normals;
    const std::vector<engine::Vector3>& vertices = smoothed->sharedMesh->vertices;
    std::vector<engine::Color> colours(sourceVertices.size(), engine::Color{0, 0, 0, 0});
    // With fewer normals than source vertices, indices cannot correspond, so each source vertex
    // takes the normal of the first smoothed vertex at its position; one without a match keeps
    // alpha 0. Otherwise both meshes are taken to share one vertex order, and the size check keeps
    // normals[i] in range.
    if (normals.size() < sourceVertices.size()) {
        DebugLog("Copy over Start");
        for (size_t a = 0; a < sourceVertices.size(); ++a)
            for (size_t i = 0; i < vertices.size() && i < normals.size(); ++i)
                if (SquaredDistance(vertices[i], sourceVertices[a]) < kSameVertex) {
                    colours[a] = ColourOf(normals[i]);
                    break;
                }
        DebugLog("Copy over complete");
    } else {
        for (size_t i = 0; i < sourceVertices.size(); ++i) colours[i] = ColourOf(normals[i]);
    }
    savedAveragedNormals.averagedNormals = colours;
    source->sharedMesh->colors = std::move(colours);
}

}  // namespace game
