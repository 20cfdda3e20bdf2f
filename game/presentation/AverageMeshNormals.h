#pragma once
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

// The smoothed normals a mesh's material reads, kept as vertex colours: absent when never worked out.
struct SavedAverageNormals {
    std::optional<std::vector<engine::Color>> averagedNormals;

    template <class V>
    void Reflect(V& v) {
        v("averagedNormals", averagedNormals);
    }
};

// Every copy of a split vertex (a hard edge) carries the mean normal of all vertices at its position, in
// the mesh's vertex colours. The authors work the colours out once; at run time they are loaded back.
class AverageMeshNormals : public engine::Behaviour {
public:
    static constexpr engine::Vector3 zeroVec{0, 0, 0};

    // One vertex while the means are worked out.
    struct VertInfo {
        engine::Vector3 vert;
        int origIndex = 0;
        engine::Vector3 normal;
        engine::Vector3 averagedNormal;
    };

    engine::Ref<engine::MeshFilter> meshSource;
    engine::Ref<engine::SkinnedMeshRenderer> smoothedRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshSource;
    SavedAverageNormals savedAveragedNormals;
    bool doSomething = false;  // on enabling: work the colours out (true) or load the kept ones

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("meshSource", meshSource);
        v("smoothedRenderer", smoothedRenderer);
        v("skinnedMeshSource", skinnedMeshSource);
        v("savedAveragedNormals", savedAveragedNormals);
        v("doSomething", doSomething);
    }

    void OnEnable() override;
    void OnDisable() override;
    void CalculateAverageNormals();
    void LoadData();
    // Authoring: the colours from the normals of a smoothed copy of the skinned mesh.
    void CopyOverSmoothedNormals();

private:
    // The mesh worked on: the plain one when set, else the skinned one.
    engine::Mesh* Target();
};

}  // namespace game
