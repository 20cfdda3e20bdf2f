/*
 * Checks how renderers hold materials and meshes, and how a scene file fills the rendering
 * components. The shared accessors give the object everyone uses, so a change through them is seen
 * by every user. The own accessors, material(), materials() and mesh(), put a private copy in the
 * slot on first access and return that same copy afterwards. Most tests take materials from the
 * asset table loaded in SetUp and compare pointers to tell a copy from the original.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr const char* kMaterials = R"({"materials": [
    {"name": "Alley", "textures": [{"name": "_MainTex", "texture": "AlleyNight"}]},
    {"name": "Skin"}]})";

struct RendererTest : ::testing::Test {
    Engine engine;
    // A failed ASSERT here keeps the test body from running, so the tests can rely on both
    // materials being present.
    void SetUp() override { ASSERT_TRUE(Assets::Current().LoadText(kMaterials, "test materials")); }

    MeshRenderer* MakeRenderer(const char* name, const char* material) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        // The lookup returns the table's own object, so two renderers made with the same material
        // name share it.
        r->SetSharedMaterial(Assets::Current().FindMaterial(material));
        return r;
    }
};

TEST_F(RendererTest, SharedMaterialIsOneObjectForEveryRenderer) {
    auto* a = MakeRenderer("A", "Alley");
    auto* b = MakeRenderer("B", "Alley");
    ASSERT_NE(a->sharedMaterial(), nullptr);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // Written through one renderer and read through the other and through the table: all three
    // hold the same pointer.
    a->sharedMaterial()->SetMainTexture("AlleyDay");
    EXPECT_EQ(b->sharedMaterial()->mainTexture(), "AlleyDay");
    EXPECT_EQ(Assets::Current().FindMaterial("Alley")->mainTexture(), "AlleyDay");
}

// Reading material() is not free of effects: it replaces the renderer's slot. Code that only wants
// to look at the material should use sharedMaterial().
TEST_F(RendererTest, OwnMaterialIsACopyMadeOnFirstAccess) {
    auto* a = MakeRenderer("A", "Alley");
    auto* b = MakeRenderer("B", "Alley");
    auto asset = Assets::Current().FindMaterial("Alley");
    auto own = a->material();
    EXPECT_NE(own, asset);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);  // the slot now holds the copy
    EXPECT_EQ(own->name, "Alley");
    EXPECT_EQ(own->mainTexture(), "AlleyNight");
    own->SetMainTexture("Neon");
    // The copy kept the asset's values, but later changes to it reach neither the asset nor the
    // other renderer.
    EXPECT_EQ(asset->mainTexture(), "AlleyNight");
    EXPECT_EQ(b->sharedMaterial(), asset);
    // Given the asset back, the next access copies afresh; given its own copy back, it keeps it.
    a->SetSharedMaterial(asset);
    auto second = a->material();
    EXPECT_NE(second, own);
    // Neither the first copy nor the asset: the renderer does not go back to a copy it held
    // earlier.
    EXPECT_NE(second, asset);
    a->SetSharedMaterials({second});
    EXPECT_EQ(a->material(), second);
}

TEST_F(RendererTest, MaterialsCopiesEverySlot) {
    auto* r = GameObject::Create("Model")->AddComponent<MeshRenderer>();
    r->SetSharedMaterials(
        {Assets::Current().FindMaterial("Alley"), Assets::Current().FindMaterial("Skin"), nullptr});
    auto own = r->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], Assets::Current().FindMaterial("Alley"));
    EXPECT_NE(own[1], Assets::Current().FindMaterial("Skin"));
    // An empty slot stays empty and keeps its place, so slot indexes remain the same after
    // copying.
    EXPECT_EQ(own[2], nullptr);
    EXPECT_EQ(r->materials(), own);
    // A null slot gives an empty name, so the names line up with the slots.
    EXPECT_EQ(r->materialNames(), (std::vector<std::string>{"Alley", "Skin", ""}));
    // material() is the first slot, and it reuses the copy materials() already made.
    EXPECT_EQ(r->material(), own[0]);
}

TEST_F(RendererTest, EmptyRendererHasNoMaterial) {
    auto* r = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // With no slots there is nothing to copy, so the access gives null and adds no slot.
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_TRUE(r->materials().empty());
}

TEST_F(RendererTest, CopiedObjectStartsFromTheNamedAssets) {
    auto* a = MakeRenderer("A", "Alley");
    a->sortingOrder = 4;
    a->material()->SetMainTexture("Neon");
    // The source holds a private copy named Alley with the texture Neon. The new renderer finds
    // its material by that name in the asset table, so it gets the unchanged asset and the Neon
    // change is not carried over, while plain fields such as sortingOrder are.
    auto* copy = Instantiate(a);
    EXPECT_EQ(copy->sharedMaterial(), Assets::Current().FindMaterial("Alley"));
    EXPECT_EQ(copy->sortingOrder, 4);
}

TEST_F(RendererTest, SceneFileSetsRenderingState) {
    // Component type names in the scene text are looked up in the type registry, so the engine's
    // types must be registered before parsing.
    RegisterEngineTypes();
    LogCapture log;
    // Sets at least one member on each component and leaves others out, so that defaults such as
    // flipY show as well.
    auto loaded = ParseSceneText(R"({"objects": [{"name": "Env", "components": [
        {"type": "MeshRenderer", "materials": ["Alley", "Nowhere"], "sortingLayerName": "Background",
         "sortingOrder": -2, "enabled": false},
        {"type": "SpriteRenderer", "sprite": "CardBack", "color": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "flipX": true},
        {"type": "MeshFilter", "mesh": {"name": "Quad", "vertices": [{"x": 0}, {"x": 1}], "colors": []}},
        {"type": "Light", "lightType": "Spot", "intensity": 2},
        {"type": "LineRenderer", "positions": [{"x": 1}, {"y": 2}], "startWidth": 0.1},
        {"type": "ParticleSystem", "loop": false, "emission": {"enabled": false, "rateOverTime": 4}}]}]})",
                                 "test scene", ".");
    ASSERT_EQ(loaded.error, "");
    const GameObject& env = *loaded.roots.at(0);

    auto* mesh = env.GetComponent<MeshRenderer>();
    EXPECT_FALSE(mesh->enabled());
    EXPECT_EQ(mesh->sortingLayerName, "Background");
    EXPECT_EQ(mesh->sortingOrder, -2);
    ASSERT_EQ(mesh->sharedMaterials().size(), 2u);
    EXPECT_EQ(mesh->sharedMaterials()[0], Assets::Current().FindMaterial("Alley"));
    // The unknown material leaves a null in its slot and a single warning. The scene still loads,
    // and the slots do not shift.
    EXPECT_EQ(mesh->sharedMaterials()[1], nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Nowhere\""), 1);

    auto* sprite = env.GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, "CardBack");
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(sprite->flipX);
    EXPECT_FALSE(sprite->flipY);

    auto* filter = env.GetComponent<MeshFilter>();
    ASSERT_NE(filter->sharedMesh, nullptr);
    EXPECT_EQ(filter->sharedMesh->vertexCount(), 2);

    EXPECT_EQ(env.GetComponent<Light>()->lightType, LightType::Spot);
    EXPECT_FLOAT_EQ(env.GetComponent<Light>()->intensity, 2);
    // The second point gives only y, and the missing x and z read as 0.
    EXPECT_EQ(env.GetComponent<LineRenderer>()->GetPosition(1), (Vector3{0, 2, 0}));
    auto* ps = env.GetComponent<ParticleSystem>();
    EXPECT_FALSE(ps->loop);
    EXPECT_FALSE(ps->emission.enabled);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime, 4);
}

TEST_F(RendererTest, MeshFilterCopiesItsMeshOnFirstAccess) {
    auto shared = std::make_shared<Mesh>();
    shared->vertices = {{0, 0, 0}, {1, 0, 0}};
    auto* a = GameObject::Create("A")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("B")->AddComponent<MeshFilter>();
    a->sharedMesh = b->sharedMesh = shared;
    auto own = a->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->mesh(), own);
    // Two colors for two vertices, written to the private copy only. The shared mesh must stay
    // without colors.
    own->colors.assign(2, Color{0, 0, 0, 1});
    EXPECT_TRUE(shared->colors.empty());
    EXPECT_EQ(b->sharedMesh, shared);
    // The counterpart of mesh(): a mesh handed over this way counts as the filter's own, so later
    // access does not copy it.
    b->SetMesh(shared);  // taken as its own: no copy
    EXPECT_EQ(b->mesh(), shared);
}

TEST_F(RendererTest, LinePointsOutsideTheLineAreRefused) {
    auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
    // Two points make 0 and 1 the valid indexes, so 2 is the first one past the end.
    line->SetPositionCount(2);
    EXPECT_TRUE(line->SetPosition(1, {0, 0, 5}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{0, 0, 5}));
    LogCapture log;
    EXPECT_FALSE(line->SetPosition(2, {1, 1, 1}));
    EXPECT_FALSE(line->SetPosition(-1, {1, 1, 1}));
    // Both refused writes name the object in their error, so the line at fault can be found.
    EXPECT_EQ(log.Count(LogLevel::Error, "Aim"), 2);
    // Reading outside the line gives the zero vector.
    EXPECT_EQ(line->GetPosition(7), (Vector3{}));
}

}  // namespace
