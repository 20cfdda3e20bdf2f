#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshFilter.h"
#include "game/presentation/AverageMeshNormals.h"
#include "game/presentation/RenderNormalsScript.h"

using namespace game;
using engine::Vector3;

namespace {

// A cube of side 2 with hard edges: four vertices of its own per face, each with the face's normal.
std::shared_ptr<engine::Mesh> HardCube() {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
            for (float u : {-1.0f, 1.0f})
                for (float v : {-1.0f, 1.0f}) {
                    float p[3], n[3] = {0, 0, 0};
                    p[axis] = side;
                    p[(axis + 1) % 3] = u;
                    p[(axis + 2) % 3] = v;
                    n[axis] = side;
                    mesh->vertices.push_back({p[0], p[1], p[2]});
                    mesh->normals.push_back({n[0], n[1], n[2]});
                }
    return mesh;
}

struct NormalsWorld {
    engine::Engine e;
    engine::GameObject* object = engine::GameObject::Create("Hull");
    engine::MeshFilter* filter = nullptr;
    AverageMeshNormals* normals = nullptr;

    // Made inactive so that the settings are in place before the component is first enabled.
    explicit NormalsWorld(bool work) {
        object->SetActive(false);
        filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = HardCube();
        normals = object->AddComponent<AverageMeshNormals>();
        normals->doSomething = work;
        object->SetActive(true);
    }
    std::vector<engine::Color>& Colours() { return filter->mesh()->colors; }
};

// Each copy of a corner carries the mean of the three face normals meeting there, unscaled, so its
// length is 1/sqrt(3); the cube's 24 vertices give 8 colours.
TEST(AverageMeshNormals, TheCopiesOfACubeCornerShareTheMeanOfItsFaceNormals) {
    NormalsWorld w(true);
    const engine::Mesh& mesh = *w.filter->mesh();
    ASSERT_EQ(mesh.colors.size(), 24u);
    std::set<std::tuple<float, float, float>> distinct;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 corner = mesh.vertices[i];
        const engine::Color c = mesh.colors[i];
        EXPECT_FLOAT_EQ(c.r, corner.x / 3) << i;
        EXPECT_FLOAT_EQ(c.g, corner.y / 3) << i;
        EXPECT_FLOAT_EQ(c.b, corner.z / 3) << i;
        EXPECT_FLOAT_EQ(c.a, 1) << i;
        EXPECT_NEAR(std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b), 0.57735f, 1e-4f) << i;
        distinct.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(distinct.size(), 8u);
    ASSERT_TRUE(w.normals->savedAveragedNormals.averagedNormals);
    EXPECT_EQ(w.normals->savedAveragedNormals.averagedNormals->size(), 24u);
}

// Disabling clears the colours; enabled again as shipped (not working them out), the kept ones return.
TEST(AverageMeshNormals, KeptColoursComeBackAfterADisable) {
    NormalsWorld w(true);
    const std::vector<engine::Color> worked = w.Colours();
    w.object->SetActive(false);
    EXPECT_TRUE(w.Colours().empty());
    w.normals->doSomething = false;
    w.object->SetActive(true);
    ASSERT_EQ(w.Colours().size(), worked.size());
    for (size_t i = 0; i < worked.size(); ++i) EXPECT_FLOAT_EQ(w.Colours()[i].r, worked[i].r) << i;
}

// Nothing kept: one error line, and the mesh keeps no colours.
TEST(AverageMeshNormals, NothingKeptIsLoggedAndLeavesTheMeshAlone) {
    engine::LogCapture log;
    NormalsWorld w(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "have not been calculated"), 1);
    EXPECT_TRUE(w.Colours().empty());
}

// The normal lines of a placed, turned object: from each vertex in world space along its turned
// normal, the length given; the next frame's lines replace the last.
TEST(RenderNormalsScript, DrawsEachNormalInWorldSpaceEveryFrame) {
    engine::Engine e;
    auto* object = engine::GameObject::Create("Tri");
    object->transform()->SetPosition({10, 0, 0});
    object->transform()->localEulerAngles = {0, 90, 0};
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::make_shared<engine::Mesh>();
    filter->sharedMesh->vertices = {{0, 0, 0}, {0, 0, 1}};
    filter->sharedMesh->normals = {{0, 0, 1}, {0, 1, 0}};
    object->AddComponent<RenderNormalsScript>()->normalLength = 2;
    e.RunFrame();
    e.RunFrame();
    const auto& lines = e.GetSystem<engine::DebugLines>().Lines();
    ASSERT_EQ(lines.size(), 2u);
    const struct {
        Vector3 start, end;
    } expected[] = {{{10, 0, 0}, {12, 0, 0}}, {{11, 0, 0}, {11, 2, 0}}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(lines[i].start.x, expected[i].start.x, 1e-4f) << i;
        EXPECT_NEAR(lines[i].start.z, expected[i].start.z, 1e-4f) << i;
        EXPECT_NEAR(lines[i].end.x, expected[i].end.x, 1e-4f) << i;
        EXPECT_NEAR(lines[i].end.y, expected[i].end.y, 1e-4f) << i;
        EXPECT_NEAR(lines[i].end.z, expected[i].end.z, 1e-4f) << i;
    }
}

}  // namespace
