/*
 * Checks the calls that physics makes on behaviours: pointer calls on the collider that was
 * pressed, and contact calls when one of two overlapping colliders is a trigger. Objects carry a
 * Recorder that writes what it hears to one shared log, and a test feeds input or moves things,
 * runs frames and compares the log. The order of entries is part of what is checked. As the log
 * outlives a test, it is cleared once the objects are in place and before the frames that matter.
 */
#include "engine/input/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Shared by all the recorders, so calls to different objects keep their order relative to one
// another.
std::vector<std::string> g_log;

// Records the pointer calls and trigger contacts of its object.
struct Recorder : Behaviour {
    // An entry is the hearer's name, a dot and the call, as in "Card.Pressed"; contact entries add
    // the other object's name, and its tag on entering.
    void Rec(const std::string& what) { g_log.push_back(gameObject()->name + "." + what); }
    void OnPointerPressed() override { Rec("Pressed"); }
    void OnPointerDragged() override { Rec("Dragged"); }
    void OnPointerReleased() override { Rec("Released"); }
    void OnPointerTapped() override { Rec("Tapped"); }
    void OnOverlapBegin(Collider& o) override { Rec("Enter " + o.gameObject()->name + " " + o.tag()); }
    void OnOverlapStay(Collider& o) override { Rec("Stay " + o.gameObject()->name); }
    void OnOverlapEnd(Collider& o) override { Rec("Exit " + o.gameObject()->name); }
    void OnOverlapBegin2D(Collider2D& o) override { Rec("Enter2D " + o.gameObject()->name + " " + o.tag()); }
    void OnOverlapStay2D(Collider2D& o) override { Rec("Stay2D " + o.gameObject()->name); }
    void OnOverlapEnd2D(Collider2D& o) override { Rec("Exit2D " + o.gameObject()->name); }
};

std::vector<std::string> Only(const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(g_log.begin(), g_log.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    return out;
}

// The collider type is a parameter so that the same helper makes objects for the 3D and the 2D
// tests.
template <class C = BoxCollider>
GameObject* Make(const std::string& name, Vector3 position, Vector3 scale = Vector3::One()) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->AddComponent<C>();
    go->AddComponent<Recorder>();
    return go;
}

// An orthographic camera at z = -10 showing 108 pixels per unit, the screen's centre at the origin.
Camera* MakeCamera(const std::string& name, Vector3 position, float depth) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 960.0f / 108;
    // Decides which camera is asked first when a point is pressed: the one with the greater depth.
    cam->depth = depth;
    return cam;
}

// Converts world units, as seen by a camera centred on the origin, to pixels: At(0.4, 0) is
// (583.2, 960).
Vector2 At(float x, float y) {
    return {540 + x * 108, 960 + y * 108};
}

// One step is one frame's worth of input.
struct PointerStep {
    Vector2 at;
    bool pressed;
};

TEST(PhysicsWorld, PointerCallsReachTheColliderPressed) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<PointerStep> pointer;
        std::vector<std::string> expected;
    };
    const Vector2 card = At(0, 0);
    const Vector2 table = At(5, 5);
    // Beyond the table, which ends at x = -10, so nothing is hit there.
    const Vector2 nothing = At(-20, 0);
    // Pressed goes to the collider under the pointer at the press, which then hears Dragged in
    // later held frames and Released at the end, wherever the pointer has gone. Tapped follows
    // only if the release is over that same collider. In the second case three held frames after
    // the press make three drags, and the table hears nothing of the release above it.
    const std::vector<Case> cases = {
        {"a tap", [] {}, {{card, true}, {card, false}}, {"Card.Pressed", "Card.Released", "Card.Tapped"}},
        {"dragged each held frame, released elsewhere",
         [] {},
         {{card, true}, {card, true}, {table, true}, {nothing, true}, {table, false}},
         {"Card.Pressed", "Card.Dragged", "Card.Dragged", "Card.Dragged", "Card.Released"}},
        {"wandering off and back is still a tap",
         [] {},
         {{card, true}, {nothing, true}, {card, false}},
         {"Card.Pressed", "Card.Dragged", "Card.Released", "Card.Tapped"}},
        {"a press over nothing reaches nobody", [] {}, {{nothing, true}, {card, true}, {card, false}}, {}},
        {"the nearer of two colliders",
         [] {},
         {{At(0.4f, 0), true}, {At(0.4f, 0), false}},
         {"Card.Pressed", "Card.Released", "Card.Tapped"}},
        {"a disabled collider lets the press through to the one behind",
         [] { GameObject::Find("Card")->GetComponent<BoxCollider>()->SetEnabled(false); },
         {{card, true}, {card, false}},
         {"Table.Pressed", "Table.Released", "Table.Tapped"}},
        {"a disabled behaviour hears nothing",
         [] { GameObject::Find("Card")->GetComponent<Recorder>()->SetEnabled(false); },
         {{card, true}, {card, false}},
         {}},
        {"a 3D and a 2D collider under the same point each take the press",
         [] {
             // Nearer to the camera than the card, yet it does not block it: the 3D and the 2D
             // press are settled separately, with the 3D calls coming first in each frame.
             Make<BoxCollider2D>("Sticker", {0, 0, -1});
         },
         {{card, true}, {card, true}, {card, false}},
         {"Card.Pressed", "Sticker.Pressed", "Card.Dragged", "Sticker.Dragged", "Card.Released",
          "Card.Tapped", "Sticker.Released", "Sticker.Tapped"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        MakeCamera("Main", {0, 0, -10}, 0);
        Make("Card", {0, 0, 0});
        Make("Table", {0, 0, 5}, {20, 20, 1});
        // Runs before the first frame, so a collider or behaviour switched off here is already off
        // when the press arrives.
        c.setup();
        g_log.clear();
        for (const PointerStep& s : c.pointer) {
            Input::SetPointer(s.at, s.pressed);
            engine.RunFrame();
        }
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

TEST(PhysicsWorld, DestroyedPressedObjectHearsNoMore) {
    Engine engine;
    MakeCamera("Main", {0, 0, -10}, 0);
    auto* card = Make("Card", {0, 0, 0});
    g_log.clear();
    // Fed once and still in force in the next two frames, so the pointer counts as held until the
    // release below.
    Input::SetPointer(At(0, 0), true);
    engine.RunFrame();
    Destroy(card);
    engine.RunFrame();  // still there during this frame: dragged once more
    // By now the object is gone, and neither this held frame nor the release reaches anyone.
    engine.RunFrame();
    Input::SetPointer(At(0, 0), false);
    engine.RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Card.Pressed", "Card.Dragged"}));
}

TEST(PhysicsWorld, TheFirstCameraByDepthThatHitsAnythingDecides) {
    Engine engine;
    MakeCamera("Main", {0, 0, -10}, 0);
    // It looks at a spot 100 units to the side, so its screen centre shows FarCard while Main's
    // shows Card.
    Camera* top = MakeCamera("CardCam", {100, 0, -10}, 1);
    auto* card = Make("Card", {0, 0, 0});
    auto* far = Make("FarCard", {100, 0, 0});
    g_log.clear();
    Input::SetPointer(At(0, 0), true);
    engine.RunFrame();
    Input::SetPointer(At(0, 0), false);
    engine.RunFrame();
    EXPECT_EQ(Only("Card."), std::vector<std::string>{});
    // Pressed, Released and Tapped. The higher camera hit something, so Main was not asked.
    EXPECT_EQ(Only("FarCard.").size(), 3u);
    // The card is hidden behind what the higher camera shows there.
    EXPECT_FALSE(Physics::ScreenPointOf(*card->GetComponent<BoxCollider>()));

    far->transform()->localPosition = {100, 3, 0};  // the top camera now sees nothing at the centre
    g_log.clear();
    Input::SetPointer(At(0, 0), true);
    engine.RunFrame();
    Input::SetPointer(At(0, 0), false);
    engine.RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Card.Pressed", "Card.Released", "Card.Tapped"}));
    // With nothing in the way at the centre any more, the card has a point where it can be pressed
    // again.
    auto tapAt = Physics::ScreenPointOf(*card->GetComponent<BoxCollider>());
    ASSERT_TRUE(tapAt);
    EXPECT_NEAR(tapAt->x, 540, 1e-2);
    auto farAt = Physics::ScreenPointOf(*far->GetComponent<BoxCollider>());
    ASSERT_TRUE(farAt);
    EXPECT_NEAR(farAt->y, 960 + 3 * 108, 1e-2);
    top->SetEnabled(false);
    // Seen from Main alone, x = 100 would be 10800 pixels to the right of the centre.
    EXPECT_FALSE(Physics::ScreenPointOf(*far->GetComponent<BoxCollider>()));  // off the main camera's screen
}

TEST(PhysicsWorld, TriggerContacts2DEnterThenStayEachStepThenExit) {
    Engine engine;
    auto* reel = Make<BoxCollider2D>("Reel", {0, 0, 0});
    reel->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* symbol = Make<BoxCollider2D>("Symbol", {0.5f, 0, 3});  // z does not matter in 2D
    symbol->tag = "Face";
    // Covers y from 0.3 to 1.3 and so overlaps both the reel and the symbol, which end at 0.5.
    Make<BoxCollider2D>("Wall", {0, 0.8f, 0});  // touches the symbol, but neither is a trigger
    g_log.clear();
    engine.RunFrames(3);  // 0.1 s: five fixed steps
    std::vector<std::string> reelHeard = {"Reel.Enter2D Symbol Face", "Reel.Enter2D Wall Untagged"};
    // The first of the five steps reports the entry, and the remaining four report a stay for both
    // pairs.
    for (int step = 1; step < 5; ++step) {
        reelHeard.push_back("Reel.Stay2D Symbol");
        reelHeard.push_back("Reel.Stay2D Wall");
    }
    EXPECT_EQ(Only("Reel."), reelHeard) << "pairs in a step are told in the order the colliders were made";
    EXPECT_EQ(Only("Symbol.").front(), "Symbol.Enter2D Reel Untagged");
    // One entry and four stays, all from the reel.
    EXPECT_EQ(Only("Symbol.").size(), 5u);  // nothing with the wall

    g_log.clear();
    symbol->transform()->localPosition = {5, 0, 0};
    // Switching off a collider ends its contacts with an exit call, just as moving apart does, and
    // both objects of a pair are told.
    reel->GetComponent<BoxCollider2D>()->SetEnabled(false);  // the wall's contact ends this way
    engine.RunFrame();
    EXPECT_EQ(Only("Reel."), (std::vector<std::string>{"Reel.Exit2D Symbol", "Reel.Exit2D Wall"}));
    EXPECT_EQ(Only("Symbol."), (std::vector<std::string>{"Symbol.Exit2D Reel"}));
    g_log.clear();
    // A contact that has ended is not reported again in later steps.
    engine.RunFrames(3);
    EXPECT_TRUE(g_log.empty());
}

// Moves its object in FixedUpdate, to show that contacts are found after it in the same step.
struct Slide : Behaviour {
    void FixedUpdate() override { transform()->localPosition.x -= 1; }
};

TEST(PhysicsWorld, TriggerContacts3DFollowFixedUpdateAndGiveTheOthersTag) {
    Engine engine;
    auto* edge = Make("Edge", {0, 0, 0});
    edge->tag = "LeftColliderOff";
    // Only this one is a trigger, and that is enough for both objects to be told.
    edge->GetComponent<BoxCollider>()->isTrigger = true;
    // Covers x from 1 to 2 while Edge ends at 0.5, so there is no contact before it slides.
    auto* card = Make("Card", {1.5f, 0, 0});
    card->tag = "ActionCard";
    card->AddComponent<Slide>();
    engine.RunFrame();  // FixedUpdate begins once Start has run, after this frame's step
    g_log.clear();
    engine.RunFrame();  // two steps: the card slides to x = 0.5 (touching), then to -0.5 (still touching)
    // Within a pair the object made first hears first, and the second step reports stays because
    // the overlap has lasted.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"Edge.Enter Card ActionCard", "Card.Enter Edge LeftColliderOff",
                                        "Edge.Stay Card", "Card.Stay Edge"}));
    g_log.clear();
    engine.RunFrame();  // x = -1.5: apart
    EXPECT_EQ(g_log, (std::vector<std::string>{"Edge.Exit Card", "Card.Exit Edge"}));
}

}  // namespace
