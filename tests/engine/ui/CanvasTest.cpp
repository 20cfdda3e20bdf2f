#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// The outermost canvas found by walking the parents, as nothing were kept.
Canvas* WalkedRoot(const Canvas& canvas) {
    Canvas* root = const_cast<Canvas*>(&canvas);
    for (GameObject* o = canvas.gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

// top (a plain object) > middle (a canvas) > inner (a canvas); a plain root and a canvas root beside them.
struct Canvases {
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top->transform());
    GameObject* inner = GameObject::Create("inner", middle->transform());
    GameObject* plain = GameObject::Create("plain");
    GameObject* outer = GameObject::Create("outer");
    Canvases() {
        middle->AddComponent<Canvas>();
        inner->AddComponent<Canvas>();
        outer->AddComponent<Canvas>();
    }
    Canvas& Inner() const { return *inner->GetComponent<Canvas>(); }
    Canvas& Middle() const { return *middle->GetComponent<Canvas>(); }
};

TEST(Canvas, TheKeptRootFollowsCanvasesAddedRemovedAndMoved) {
    const std::vector<std::pair<std::string, std::function<void(Canvases&)>>> changes = {
        {"nothing", [](Canvases&) {}},
        {"a canvas added above", [](Canvases& c) { c.top->AddComponent<Canvas>(); }},
        {"the canvas above destroyed",
         [](Canvases& c) {
             Destroy(&c.Middle());
             Engine::Current().RunFrame();
         }},
        {"moved out of its canvas", [](Canvases& c) { c.inner->transform()->SetParent(c.plain->transform()); }},
        {"made a root", [](Canvases& c) { c.inner->transform()->SetParent(nullptr); }},
        {"its parent moved under another canvas",
         [](Canvases& c) { c.middle->transform()->SetParent(c.outer->transform()); }},
        {"moved into another canvas", [](Canvases& c) { c.inner->transform()->SetParent(c.outer->transform()); }},
        {"its parent deactivated", [](Canvases& c) { c.middle->SetActive(false); }},
    };
    for (const auto& [name, change] : changes) {
        Engine engine;
        Canvases scene;
        Canvas& inner = scene.Inner();
        (void)inner.rootCanvas();  // read first, so that what is kept must be let go
        (void)inner.isRootCanvas();
        change(scene);
        EXPECT_EQ(inner.rootCanvas(), WalkedRoot(inner)) << name;
        EXPECT_EQ(inner.isRootCanvas(), WalkedRoot(inner) == &inner) << name;
    }
}

}  // namespace
