/*
 * Tests two results that a canvas keeps between uses: its outermost canvas and its placement in
 * front of a camera. Each case builds a new engine and scene, has the result computed once so that
 * something is kept, applies one change and asks again. The answer is compared with one worked out
 * from scratch, by WalkedRoot for the outermost canvas and by a second scene changed before its
 * first placement for the other. Expected values are thus computed and not written down, and a new
 * case needs only a name and a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// The outermost canvas found by walking the parents, as nothing were kept.
Canvas* WalkedRoot(const Canvas& canvas) {
    // The walk starts with the canvas itself, which is the answer when no parent has one. The
    // const_cast is needed only because the result is compared with non-const pointers.
    Canvas* root = const_cast<Canvas*>(&canvas);
    // The loop does not stop at the first canvas found: each one higher up replaces the last, and
    // parents without a canvas are passed over. With canvases on top, middle and inner, root goes
    // from inner to middle to top.
    for (GameObject* o = canvas.gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

// top (a plain object) > middle (a canvas) > inner (a canvas); a plain root and a canvas root beside them.
struct Canvases {
    // Members are initialised in the order they are declared, so a parent has to stay above its
    // children here.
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
    // Looks the component up on every call and dereferences it, so it must not be called once the
    // middle canvas has been destroyed.
    Canvas& Middle() const { return *middle->GetComponent<Canvas>(); }
};

TEST(Canvas, TheKeptRootFollowsCanvasesAddedRemovedAndMoved) {
    // Before each change the root of inner is middle. A canvas on top makes it top, losing the
    // middle canvas or leaving for a plain parent makes it inner itself, and a move below outer
    // makes it outer.
    const std::vector<std::pair<std::string, std::function<void(Canvases&)>>> changes = {
        {"nothing", [](Canvases&) {}},
        {"a canvas added above", [](Canvases& c) { c.top->AddComponent<Canvas>(); }},
        {"the canvas above destroyed",
         [](Canvases& c) {
             // Only the component is destroyed. The middle object stays as the parent of inner, so
             // no reparenting hints that the root has changed; the frame is run to make the
             // removal take effect.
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
        // A new engine for each case keeps one change from reaching the next.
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

// A camera canvas under a holder object, and its camera.
struct CameraCanvas {
    GameObject* holder = GameObject::Create("holder");
    GameObject* canvasObject = GameObject::Create("canvas", holder->transform());
    GameObject* cameraObject = GameObject::Create("camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    CameraCanvas() {
        // The offset makes the local position of the canvas differ from its world position, so a
        // placement that ignored the holder would show up.
        holder->transform()->localPosition = {1, 2, 3};
        cameraObject->transform()->localPosition = {0, 1, -10};
        canvas->mode = CanvasMode::CameraPlane;
        canvas->camera = camera;
        canvas->distanceFromCamera = 20;
    }
};

// Placing a canvas again is skipped when nothing it depends on changed: after each change the canvas
// stands where a first placement with the change made would put it.
TEST(Canvas, ARootCanvasIsPlacedAgainAfterAnythingItDependsOnChanges) {
    // The changes touch the screen, the camera, the canvas's own transform and settings, and its
    // parent. The first case changes nothing and checks that a second placement gives the same
    // result as one.
    const std::vector<std::pair<std::string, std::function<void(CameraCanvas&)>>> changes = {
        {"nothing", [](CameraCanvas&) {}},
        {"the screen resized", [](CameraCanvas&) { Screen::SetResolution(720, 1280); }},
        {"the camera moved", [](CameraCanvas& c) { c.cameraObject->transform()->localPosition.x = 4; }},
        {"the camera turned", [](CameraCanvas& c) { c.cameraObject->transform()->localEulerAngles.y = 30; }},
        {"the camera's view widened", [](CameraCanvas& c) { c.camera->fieldOfView = 90; }},
        {"the camera made orthographic", [](CameraCanvas& c) { c.camera->orthographic = true; }},
        {"the canvas moved by hand", [](CameraCanvas& c) { c.canvasObject->transform()->localPosition.z = 50; }},
        {"the canvas scaled by hand", [](CameraCanvas& c) { c.canvasObject->transform()->localScale = {2, 2, 2}; }},
        {"the holder moved", [](CameraCanvas& c) { c.holder->transform()->localPosition.y = 7; }},
        {"the holder scaled", [](CameraCanvas& c) { c.holder->transform()->localScale = {3, 3, 3}; }},
        {"nearer the camera", [](CameraCanvas& c) { c.canvas->distanceFromCamera = 5; }},
        {"another reference size", [](CameraCanvas& c) { c.canvas->referenceResolution = {720, 720}; }},
        {"matched by width", [](CameraCanvas& c) { c.canvas->matchHeight = 0; }},
        {"made an overlay", [](CameraCanvas& c) { c.canvas->mode = CanvasMode::Overlay; }},
        {"its camera let go", [](CameraCanvas& c) { c.canvas->camera = nullptr; }},
    };
    for (const auto& [name, change] : changes) {
        // Plain copies, because the first engine and its objects are gone when the inner block
        // ends.
        Vector3 expected[3];
        {
            Engine engine;
            CameraCanvas first;
            change(first);
            // Here the change comes before the only placement, so nothing kept can influence the
            // expected values.
            Canvas::UpdateAll();
            const Transform& t = *first.canvasObject->transform();
            expected[0] = t.localPosition, expected[1] = t.localEulerAngles, expected[2] = t.localScale;
        }
        Engine engine;
        CameraCanvas again;
        // This first placement gives the next one something to skip. Without it the test would
        // only repeat the computation of the expected values.
        Canvas::UpdateAll();
        change(again);
        Canvas::UpdateAll();
        const Transform& t = *again.canvasObject->transform();
        for (int i = 0; i < 3; ++i) {
            // The index follows the order in which expected was filled: 0 is position, 1 angles, 2
            // scale. A failure message prints it after the name of the case.
            const Vector3 got = i == 0 ? t.localPosition : i == 1 ? t.localEulerAngles : t.localScale;
            EXPECT_NEAR(got.x, expected[i].x, 1e-4) << name << " " << i;
            EXPECT_NEAR(got.y, expected[i].y, 1e-4) << name << " " << i;
            EXPECT_NEAR(got.z, expected[i].z, 1e-4) << name << " " << i;
        }
    }
}

}  // namespace
