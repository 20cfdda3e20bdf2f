/*
 * Drives UI pointer handling with simulated pointer positions and checks what is hit, which events
 * are sent and in what order. Most tests share Board, whose images carry a Recorder that appends
 * to g_log; a test steps the pointer and then compares that log, or casts directly and compares
 * the hits. Points are written relative to the canvas centre and go through OnScreen before they
 * reach the event system. Tests for buttons, world canvases and camera canvases build their own
 * scenes, each with its own engine.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::OnScreen;

namespace {

// Shared by all recorders so that events of different objects end up in one sequence; Board
// empties it.
std::vector<std::string> g_log;

// The casts drop any fraction, so the drag cases use whole-number moves that give exact text, such
// as "15,-3".
std::string DeltaText(const PointerEventData& e) {
    return std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y));
}

// Handles every pointer event and records it with its object's name.
struct Recorder : Behaviour,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
    void Rec(const std::string& what) { g_log.push_back(gameObject()->name + "." + what); }
    void OnPointerDown(PointerEventData&) override { Rec("Down"); }
    void OnPointerUp(PointerEventData&) override { Rec("Up"); }
    void OnPointerClick(PointerEventData&) override { Rec("Click"); }
    void OnPointerEnter(PointerEventData&) override { Rec("Enter"); }
    void OnPointerExit(PointerEventData&) override { Rec("Exit"); }
    void OnBeginDrag(PointerEventData& e) override { Rec("BeginDrag " + DeltaText(e)); }
    void OnDrag(PointerEventData& e) override { Rec("Drag " + DeltaText(e)); }
    void OnEndDrag(PointerEventData&) override { Rec("EndDrag"); }
};

// An overlay canvas with a large Back image, a Front image drawn over its middle (a later sibling)
// and a Side image to the right of both. Each records its events.
struct Board {
    // Must stay the first member: the objects below are created in this engine, and as members are
    // destroyed in reverse order it also goes last.
    Engine engine;
    GameObject* canvas = MakeCanvas();
    // Creation order is sibling order, so Front, made after Back, is drawn over it. Back reaches
    // from -300 to 300 on both axes and Side from 350 to 450 in x, so the two never overlap.
    GameObject* back = MakeImage("Back", canvas, {0, 0}, {600, 600});
    GameObject* front = MakeImage("Front", canvas, {0, 0}, {200, 200});
    GameObject* side = MakeImage("Side", canvas, {400, 0}, {100, 100});
    Board() {
        for (GameObject* go : {back, front, side}) go->AddComponent<Recorder>();
        // Drops what an earlier board recorded, which lets each case compare the whole log.
        g_log.clear();
    }
    std::vector<std::string> HitNames(Vector2 canvasPoint) {
        std::vector<std::string> out;
        // The names keep the order of the hits, nearest first.
        for (auto& hit : EventSystem::Current().RaycastAll(OnScreen(canvasPoint.x, canvasPoint.y)))
            out.push_back(hit.gameObject->name);
        return out;
    }
};

// The pointer during one frame. Consecutive pressed steps make a hold, and the first step that is
// not pressed is the release.
struct PointerStep {
    Vector2 at;  // canvas-local
    bool pressed;
};

// An event goes to the hit object or, failing that, to the closest parent with an enabled handler.
// An Icon without a handler leaves its events to Front. With Front's recorder disabled the search
// climbs to the canvas and ends there; Back is a sibling and gets nothing, although it lies under
// the pointer.
TEST(EventSystem, DeliversPointerEventsToTheNearestHandler) {
    struct Case {
        const char* name;
        std::function<void(Board&)> setup;
        std::vector<PointerStep> pointer;
        std::vector<std::string> expected;
    };
    // Press and release at the same point, in two frames. The first gives Enter and Down, the
    // second Up, Click and Exit.
    const std::vector<PointerStep> tapCentre = {{{0, 0}, true}, {{0, 0}, false}};
    // In the drag case the move to 5 is too short to start a drag. The step to 25 starts one with
    // a delta of 20, the movement since the last frame and not since the press. Staying at 25
    // sends nothing, and 40,-3 gives 15,-3. The release is still over Front, so a Click comes
    // despite the drag. In the case released on Side, Front keeps receiving the drag and the Up,
    // while Side only sees Enter and Exit.
    const std::vector<Case> cases = {
        {"the nearest hit wins",
         [](Board&) {},
         tapCentre,
         {"Front.Enter", "Front.Down", "Front.Up", "Front.Click", "Front.Exit"}},
        {"an image that is no ray target lets the pointer through",
         [](Board& b) { b.front->GetComponent<Image>()->raycastTarget = false; },
         tapCentre,
         {"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}},
        {"a canvas group that does not block rays lets the pointer through",
         [](Board& b) { b.front->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         tapCentre,
         {"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}},
        {"a parent handles what its child does not",
         [](Board& b) {
             // Only the three images of the board get a Recorder, so this one has no handler of
             // its own.
             MakeImage("Icon", b.front, {0, 0}, {50, 50});
         },
         tapCentre,
         {"Front.Enter", "Front.Down", "Front.Up", "Front.Click", "Front.Exit"}},
        {"a disabled handler hears nothing, and the hit's parents have none",
         [](Board& b) { b.front->GetComponent<Recorder>()->SetEnabled(false); },
         tapCentre,
         {}},
        {"press on one element and release on another: no click",
         [](Board&) {},
         {{{0, 0}, true}, {{400, 0}, true}, {{400, 0}, false}},
         {"Front.Enter", "Front.Down", "Front.Exit", "Side.Enter", "Front.BeginDrag 400,0",
          "Front.Drag 400,0", "Front.Up", "Front.EndDrag", "Side.Exit"}},
        {"a drag begins past the threshold and follows the pointer's movement",
         [](Board&) {},
         {{{0, 0}, true},
          {{5, 0}, true},
          {{25, 0}, true},
          {{25, 0}, true},
          {{40, -3}, true},
          {{40, -3}, false}},
         {"Front.Enter", "Front.Down", "Front.BeginDrag 20,0", "Front.Drag 20,0", "Front.Drag 15,-3",
          "Front.Up", "Front.Click", "Front.EndDrag", "Front.Exit"}},
        {"nothing under the pointer: no events", [](Board&) {}, {{{0, 700}, true}, {{0, 700}, false}}, {}},
    };
    for (const Case& c : cases) {
        // The setup works on a new board, before the first pointer step.
        Board board;
        c.setup(board);
        for (const PointerStep& s : c.pointer)
            uitest::Step(board.engine, OnScreen(s.at.x, s.at.y), s.pressed);
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

TEST(EventSystem, RaycastAllListsHitsNearestFirstAndSkipsWhatCannotBeHit) {
    struct Case {
        const char* name;
        std::function<void(Board&)> setup;
        Vector2 at;
        std::vector<std::string> expected;
    };
    // Back ends at y = 300: a point at 300 still hits it and one at 301 does not, so edges count
    // as inside.
    const std::vector<Case> cases = {
        {"later siblings first", [](Board&) {}, {0, 0}, {"Front", "Back"}},
        {"a child over its parent",
         [](Board& b) {
             MakeImage("Icon", b.front, {0, 0}, {50, 50});
         },
         {0, 0},
         {"Icon", "Front", "Back"}},
        {"a label is no target unless asked",
         [](Board& b) {
             // Text is left out of casts by default, unlike the images, which are hit without
             // being asked to.
             uitest::MakeRect("Label", b.front, {0, 0}, {50, 50})->AddComponent<Text>();
         },
         {0, 0},
         {"Front", "Back"}},
        {"a label that is asked to be a target",
         [](Board& b) {
             uitest::MakeRect("Label", b.front, {0, 0}, {50, 50})->AddComponent<Text>()->raycastTarget = true;
         },
         {0, 0},
         {"Label", "Front", "Back"}},
        {"inactive objects are not hit", [](Board& b) { b.front->SetActive(false); }, {0, 0}, {"Back"}},
        {"a disabled image is not hit",
         [](Board& b) { b.front->GetComponent<Image>()->SetEnabled(false); },
         {0, 0},
         {"Back"}},
        {"a group stops rays for its own object, not for siblings",
         [](Board& b) { b.back->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {0, 0},
         {"Front"}},
        {"a group that ignores its parents' groups",
         [](Board& b) {
             // This group would let rays through for everything on the canvas, and Back does drop
             // out of the hits.
             b.canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             auto* own = b.front->AddComponent<CanvasGroup>();
             // Stops Front from taking over the canvas group's setting. Its own group still blocks
             // rays by default, so Front stays a target.
             own->independent = true;
         },
         {0, 0},
         {"Front"}},
        {"a disabled canvas is not hit",
         [](Board& b) { b.canvas->GetComponent<Canvas>()->SetEnabled(false); },
         {0, 0},
         {}},
        {"a canvas whose raycaster is off is not hit",
         [](Board& b) { b.canvas->AddComponent<CanvasInput>()->SetEnabled(false); },
         {0, 0},
         {}},
        {"outside every rectangle", [](Board&) {}, {0, 301}, {}},
        {"on an edge", [](Board&) {}, {0, 300}, {"Back"}},
        {"a child beyond its parent is hit without a mask",
         [](Board& b) {
             // Centred on Back's top edge and 200 high, it covers y from 200 to 400. The point at
             // 350 is therefore inside it but outside Back.
             MakeImage("Spill", b.back, {0, 300}, {200, 200});
         },
         {0, 350},
         {"Spill"}},
        {"a mask clips its children",
         [](Board& b) {
             MakeImage("Spill", b.back, {0, 300}, {200, 200});
             // The same point now misses, because Spill counts only where it lies within Back's
             // rectangle, up to y = 300.
             b.back->AddComponent<ClipRect>();
         },
         {0, 350},
         {}},
        {"a canvas with a lower sort order is below, though later",
         [](Board&) {
             auto* under = MakeCanvas("Under");
             // Sort order outweighs creation order, so -1 puts this canvas below the board's
             // although it was made later.
             under->GetComponent<Canvas>()->sortOrder = -1;
             MakeImage("Below", under, {0, 0}, {50, 50});
         },
         {0, 0},
         {"Front", "Back", "Below"}},
        {"a canvas with a higher sort order is on top, though earlier",
         [](Board& b) {
             b.canvas->GetComponent<Canvas>()->sortOrder = 1;
             MakeImage("Later", MakeCanvas("Second"), {0, 0}, {50, 50});
         },
         {0, 0},
         {"Front", "Back", "Later"}},
        {"a nested canvas with its own sort order",
         [](Board& b) {
             // As a child of Back this canvas would be drawn below Front, a later sibling of Back.
             // It has no image, so it never appears among the hits itself.
             auto* nested = uitest::MakeRect("Nested", b.back, {0, 0}, {600, 600});
             auto* c = nested->AddComponent<Canvas>();
             // Makes the nested canvas use its own order of 2, which lifts Popup above Front.
             c->ownSortOrder = true;
             c->sortOrder = 2;
             MakeImage("Popup", nested, {0, 0}, {50, 50});
         },
         {0, 0},
         {"Popup", "Front", "Back"}},
    };
    for (const Case& c : cases) {
        Board board;
        c.setup(board);
        EXPECT_EQ(board.HitNames(c.at), c.expected) << c.name;
    }
}

// The objects a cast walks are kept from one cast to the next: each change of the scenes' structure
// between casts is seen by the next one.
TEST(EventSystem, CastsFollowChangesOfTheObjectTree) {
    // One board is used throughout, so each expected list includes the effect of all the changes
    // before it.
    Board b;
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Front", "Back"}));
    GameObject* icon = MakeImage("Icon", b.front, {0, 0}, {50, 50});
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Icon", "Front", "Back"})) << "a child added";
    // Drawn first, Front now lies below Back. Its child Icon moves with it and lands below Back
    // too, but still above Front.
    b.front->transform()->SetAsFirstSibling();
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Back", "Icon", "Front"})) << "siblings reordered";
    // Icon keeps its place on the screen when it changes parent, so the centre still hits it
    // although Side is at x = 400. Side is the last sibling, which puts Icon on top.
    icon->transform()->SetParent(b.side->transform());
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Icon", "Back", "Front"})) << "a child moved";
    b.back->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Icon", "Front"})) << "a component added";
    Destroy(icon);
    // The destroyed child leaves the tree only when the frame ends, so the cast has to wait for
    // it.
    b.engine.RunFrame();
    EXPECT_EQ(b.HitNames({0, 0}), (std::vector<std::string>{"Front"})) << "a child destroyed";
}

TEST(EventSystem, HitsCarryObjectTagAndPlace) {
    Board board;
    board.front->tag = "Card";
    // The point lies within both Front and Back, which gives two hits with Front first.
    auto hits = EventSystem::Current().RaycastAll(OnScreen(30, -40));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), board.front);
    EXPECT_EQ(hits[0].tag, "Card");
    // The values follow from a canvas centre at pixel 540,960: 540 + 30 is 570 and 960 - 40 is
    // 920.
    EXPECT_EQ(hits[0].worldPosition, (Vector3{570, 920, 0}));  // an overlay canvas's world is in pixels
    EXPECT_EQ(hits[0].screenPosition, OnScreen(30, -40));
}

// An element has such a point only if the first hit at its centre is the element itself or
// something inside it. Icon covers the centre of Side but is its child, so Side still gets an
// answer; Front is no child of Back, so Back gets none.
TEST(EventSystem, ScreenPointOfAnElementIsWhereATapReachesIt) {
    Board board;
    MakeImage("Icon", board.side, {0, 0}, {20, 20});  // the first hit on Side's centre, its child
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.front), OnScreen(0, 0));
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.back), std::nullopt);  // covered by Front
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.side), OnScreen(400, 0));
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.canvas), std::nullopt);  // no rectangle
    // Hiding Front uncovers Back's centre and at the same time takes away Front's own point.
    board.front->SetActive(false);
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.back), OnScreen(0, 0));
    EXPECT_EQ(EventSystem::Current().ScreenPointOf(*board.front), std::nullopt);
}

TEST(EventSystem, PointerOverUIObject) {
    Board board;
    // A label is no ray target by default, so the pointer at 0,700 is over visible text and yet
    // not over a UI object.
    uitest::MakeRect("Caption", board.canvas, {0, 700}, {300, 100})->AddComponent<Text>()->text = "title";
    struct Case {
        Vector2 at;
        bool over;
    };
    // Hovering, and touching (where the frame's own cast answers).
    for (const bool touching : {false, true})
        for (const Case& c :
             {Case{{0, 0}, true}, Case{{400, 0}, true}, Case{{0, 700}, false}, Case{{-500, 0}, false}}) {
            // The frame has to run first, as the question is about the pointer's current position.
            // One board serves all the steps, so in the touching round the pointer stays down
            // while it moves from point to point.
            uitest::Step(board.engine, OnScreen(c.at.x, c.at.y), touching);
            EXPECT_EQ(EventSystem::Current().IsPointerOverUIObject(), c.over)
                << c.at.x << "," << c.at.y << (touching ? " touching" : "");
        }
}

TEST(EventSystem, ButtonClicksRunOnClickOnlyWhenInteractable) {
    struct Case {
        const char* name;
        std::function<void(Button& first)> setup;
        // Where the held pointer moves before it is released; the press is always at the centre of
        // the first button.
        Vector2 releaseAt;
        int firstClicks;
        int secondClicks;
    };
    // A click needs press and release on the same button. Second covers x from 200 to 400, so
    // releasing at 300 clicks neither of them, while 8,8 is still inside First.
    const std::vector<Case> cases = {
        {"a click runs onClick", [](Button&) {}, {0, 0}, 1, 0},
        {"not interactable", [](Button& b) { b.interactable = false; }, {0, 0}, 0, 0},
        {"a group above that is not interactable",
         [](Button& b) { b.gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false; },
         {0, 0},
         0,
         0},
        {"a disabled button", [](Button& b) { b.SetEnabled(false); }, {0, 0}, 0, 0},
        {"released over another button", [](Button&) {}, {300, 0}, 0, 0},
        {"released beside it, within the drag threshold", [](Button&) {}, {8, 8}, 1, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* canvas = MakeCanvas();
        auto* first = MakeImage("First", canvas, {0, 0}, {200, 100})->AddComponent<Button>();
        auto* second = MakeImage("Second", canvas, {300, 0}, {200, 100})->AddComponent<Button>();
        int firstClicks = 0;
        int secondClicks = 0;
        first->onClick.AddListener([&] { ++firstClicks; });
        second->onClick.AddListener([&] { ++secondClicks; });
        // Runs after both listeners are attached and before the press, so the whole click sees the
        // changed state.
        c.setup(*first);
        uitest::Step(engine, OnScreen(0, 0), true);
        // The move gets a frame of its own with the pointer still down, so the release happens
        // without movement.
        uitest::Step(engine, OnScreen(c.releaseAt.x, c.releaseAt.y), true);
        uitest::Step(engine, OnScreen(c.releaseAt.x, c.releaseAt.y), false);
        EXPECT_EQ(firstClicks, c.firstClicks) << c.name;
        EXPECT_EQ(secondClicks, c.secondClicks) << c.name;
    }
}

TEST(EventSystem, ButtonPressedFromCodeHonoursCanvasGroups) {
    Engine engine;
    auto* canvas = MakeCanvas();
    auto* button = MakeImage("B", canvas, {0, 0}, {100, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    // Press reports whether it ran. The refused press must not reach the listener, which is why
    // the count below is 1 after two calls.
    EXPECT_FALSE(button->Press());
    // A disabled group no longer counts, even though its interactable is still false.
    group->SetEnabled(false);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, WorldCanvasIsHitThroughTheMainCamera) {
    Engine engine;
    auto* camObject = GameObject::Create("Camera");
    // The canvas names no camera, so the cast finds one through this tag.
    camObject->tag = "MainCamera";
    camObject->transform()->localPosition = {0, 0, -10};
    auto* cam = camObject->AddComponent<Camera>();

    auto* world = GameObject::Create("WorldCanvas");
    world->AddComponent<Canvas>()->mode = CanvasMode::World;
    world->AddComponent<RectTransform>()->sizeOffset = {10, 10};
    world->transform()->localPosition = {1, 0, 0};
    // Four units wide around x = 1, the panel covers x from -1 to 3 in the world.
    auto* panel = MakeImage("Panel", world, {0, 0}, {4, 4});
    auto* overlay = MakeCanvas("Overlay");
    // Sits at the centre of the screen, small enough that the projected centre of the panel falls
    // beside it. The first cast therefore has only one hit.
    MakeImage("Hud", overlay, {0, 0}, {20, 20});

    Vector3 centre = cam->WorldToScreenPoint({1, 0, 0});
    auto hits = EventSystem::Current().RaycastAll({centre.x, centre.y});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), panel);
    EXPECT_NEAR(hits[0].worldPosition.x, 1, 1e-4);
    EXPECT_NEAR(hits[0].worldPosition.z, 0, 1e-4);
    // Distance is measured from the origin of the ray, so the test takes that origin and does not
    // assume it to be the camera's position.
    Ray ray = cam->ScreenPointToRay(centre);
    EXPECT_NEAR(hits[0].distance, (hits[0].worldPosition - ray.origin).Magnitude(), 1e-3);
    std::optional<Vector2> shown = panel->GetComponent<RectTransform>()->ScreenCenter();
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->x, centre.x, 1e-2);

    // Beyond the panel's right edge at x = 3.
    Vector3 beyond = cam->WorldToScreenPoint({3.2f, 0, 0});
    EXPECT_TRUE(EventSystem::Current().RaycastAll({beyond.x, beyond.y}).empty());

    // Overlay canvases are above world ones.
    auto stacked = EventSystem::Current().RaycastAll(OnScreen(0, 0));
    ASSERT_GE(stacked.size(), 1u);
    EXPECT_EQ(stacked[0].gameObject->name, "Hud");

    // Without a camera a world canvas cannot be seen.
    camObject->SetActive(false);
    // This point hit the panel before, so only the missing camera can explain the empty result.
    EXPECT_TRUE(EventSystem::Current().RaycastAll({centre.x, centre.y}).empty());
}

TEST(EventSystem, CameraCanvasCoversTheScreenInFrontOfItsCamera) {
    Engine engine;
    auto* camObject = GameObject::Create("Camera");
    camObject->transform()->localPosition = {5, 0, 0};
    camObject->transform()->localEulerAngles = {0, 90, 0};  // looking along +x
    auto* cam = camObject->AddComponent<Camera>();
    auto* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->mode = CanvasMode::CameraPlane;
    // Assigned directly, so the camera needs no tag here.
    canvas->camera = cam;
    canvas->distanceFromCamera = 20;
    auto* button = MakeImage("Button", canvasObject, {100, 200}, {50, 50});
    // No frame runs in this test, so the canvas has to be placed explicitly before anything is
    // cast at it.
    Canvas::UpdateAll();

    auto hits = EventSystem::Current().RaycastAll(OnScreen(100, 200));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), button);
    // The camera is at x = 5 and looks along +x, so a plane 20 in front of it lies at x = 25.
    EXPECT_NEAR(hits[0].worldPosition.x, 25, 1e-3);  // the canvas plane, 20 in front
    // Projecting the button's world position back must give the screen point that was cast, which
    // checks the scale of the canvas as well as its place.
    Vector3 back = cam->WorldToScreenPoint(button->transform()->position());
    EXPECT_NEAR(back.x, OnScreen(100, 200).x, 0.05);
    EXPECT_NEAR(back.y, OnScreen(100, 200).y, 0.05);
    // The button covers y from 175 to 225, so 240 is just above it.
    EXPECT_TRUE(EventSystem::Current().RaycastAll(OnScreen(100, 240)).empty());
}

TEST(EventSystem, DisabledEventSystemSendsNothing) {
    Board board;
    EventSystem::Current().enabled = false;
    // On an enabled system this press and release would log the five events of a tap on Front.
    uitest::Step(board.engine, OnScreen(0, 0), true);
    uitest::Step(board.engine, OnScreen(0, 0), false);
    EXPECT_TRUE(g_log.empty());
    // Front and Back are both still hit, as the flag stops the sending of events and not the
    // search for hits.
    EXPECT_EQ(EventSystem::Current().RaycastAll(OnScreen(0, 0)).size(), 2u);  // casting still works
}

}  // namespace
