/*
 * Checks the geometry behind picking: cameras turn screen points into rays, and 3D colliders, 2D
 * colliders and planes are met by those rays. Most tests place a few objects, cast once or change
 * something and cast again, and compare with positions worked out by hand. The screen is the
 * default 1080 by 1920, so its centre is (540, 960). An orthographic size of 960 / 108 makes 108
 * pixels one world unit, which lets the tables write screen points as multiples of 108.
 */
#include "engine/input/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Plane.h"
#include "engine/input/SphereCollider.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Compares component by component, so it serves for points and for directions; for a direction,
// both vectors need the same length.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The collider keeps its default size of one unit a side, so the scale is also the box's size in
// units.
GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 rotation = {},
                    Vector3 scale = Vector3::One()) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localEulerAngles = rotation;
    go->transform()->localScale = scale;
    go->AddComponent<BoxCollider>();
    return go;
}

Camera* MakeCamera(Vector3 position, Vector3 rotation, bool orthographic) {
    auto* go = GameObject::Create("Camera");
    // Camera::main() looks for this tag. Cameras without it, such as "Other" below, are passed
    // over.
    go->tag = "MainCamera";
    go->transform()->localPosition = position;
    go->transform()->localEulerAngles = rotation;
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    return cam;
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position, rotation;
    };
    const std::vector<Case> cases = {
        {"perspective", false, {0, 0, -10}, {}},
        {"perspective, turned and tilted", false, {3, 4, 5}, {20, 130, 10}},
        {"orthographic", true, {0, 0, -10}, {}},
        {"orthographic, turned", true, {-2, 1, 0}, {0, 270, 30}},
    };
    for (const Case& c : cases) {
        Engine engine;
        Camera* cam = MakeCamera(c.position, c.rotation, c.orthographic);
        // The z of a screen point is its depth in front of the camera, in world units, so it must
        // come back from the round trip as well.
        for (Vector3 screen : {Vector3{540, 960, 7}, Vector3{0, 0, 2}, Vector3{1000, 100, 50}}) {
            Vector3 world = cam->ScreenToWorldPoint(screen);
            // The result is mostly in pixels, where rounding shows up larger than in world units,
            // hence the wider tolerance.
            ExpectNear(cam->WorldToScreenPoint(world), screen, c.name, 2e-2f);
            // The ray through the screen point passes through that world point.
            Ray ray = cam->ScreenPointToRay(screen);
            Vector3 along = world - ray.origin;
            // A zero cross product shows only that the two are parallel; the dot product below
            // rules out a ray that points backwards.
            ExpectNear(Vector3::Cross(along.Normalized(), ray.direction), {}, c.name, 1e-3f);
            EXPECT_GT(Vector3::Dot(along, ray.direction), 0) << c.name;
        }
    }
}

TEST(Camera, PerspectiveViewMatchesItsFieldOfView) {
    Engine engine;
    Camera* cam = MakeCamera({0, 0, 0}, {}, false);
    // The angle is the vertical one: half of it is 45 degrees, whose tangent is 1. The half width
    // follows from the aspect ratio, so at distance 10 the right edge is at 10 * 1080 / 1920 =
    // 5.625.
    cam->fieldOfView = 90;  // at distance d the top edge is d above the centre
    ExpectNear(cam->ScreenToWorldPoint({540, 1920, 10}), {0, 10, 10}, "top edge");
    ExpectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {10 * 1080.0f / 1920.0f, 0, 10}, "right edge");
    Ray ray = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.origin, {0, 0, cam->nearClipPlane}, "starts on the near plane");
    cam->orthographic = true;
    // This is half the visible height in units, so the bottom row of pixels lies 4 below the
    // centre at whatever depth is asked for.
    cam->orthographicSize = 4;
    ExpectNear(cam->ScreenToWorldPoint({540, 0, 3}), {0, -4, 3}, "orthographic bottom edge");
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    Camera* first = MakeCamera({}, {}, false);
    Camera* second = MakeCamera({}, {}, false);
    EXPECT_EQ(Camera::main(), first);
    // A disabled component and an inactive object both take a camera out of the running, and with
    // neither tagged camera left main() gives null, not the untagged one.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->depth = -1;
    first->SetEnabled(true);
    // The lower depth comes first. The second camera is missing since its object is still
    // inactive.
    EXPECT_EQ(Camera::AllByDepth(), (std::vector<Camera*>{other, first}));
}

TEST(Physics, RaysThroughCamerasHitTheNearestColliderAtTheRightPoint) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector2 screen;
        const char* hit;  // null: nothing
        Vector3 point;
    };
    // Camera at z = -10 looking along +z. "Near" is a unit box at z = 0, "Far" a 4-unit box at z = 5
    // behind it, "Ball" a sphere of radius 1 at x = 3.
    const std::vector<Case> cases = {
        {"perspective: the centre hits the nearer box", false, {540, 960}, "Near", {0, 0, -0.5f}},
        {"orthographic: the centre hits the nearer box", true, {540, 960}, "Near", {0, 0, -0.5f}},
        {"orthographic: beside the near box, the far one",
         true,
         {540 + 0.8f * 108, 960},
         "Far",
         {0.8f, 0, 3}},
        {"orthographic: the sphere's middle", true, {540 + 3 * 108, 960}, "Ball", {3, 0, -1}},
        {"orthographic: above everything", true, {540, 960 + 4 * 108}, nullptr, {}},
    };
    for (const Case& c : cases) {
        Engine engine;
        Camera* cam = MakeCamera({0, 0, -10}, {}, c.orthographic);
        // Half the screen's height is 960 pixels, so half the view is 960 / 108 units high. The
        // perspective case is not affected by it.
        cam->orthographicSize = 960.0f / 108;  // 108 pixels per unit
        MakeBox("Near", {0, 0, 0});
        MakeBox("Far", {0, 0, 5}, {}, {4, 4, 4});
        auto* ball = GameObject::Create("Ball");
        ball->transform()->localPosition = {3, 0, 0};
        ball->AddComponent<SphereCollider>()->radius = 1;

        auto hit = Physics::PointerRaycast(c.screen);
        // A null name marks a case that expects a miss; the point in that row is unused.
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->gameObject->name, c.hit) << c.name;
        ExpectNear(hit->point, c.point, c.name);
        Ray ray = cam->ScreenPointToRay({c.screen.x, c.screen.y, 0});
        // Distance is measured from where the camera's ray starts, which for a perspective camera
        // is on its near plane and not at its position.
        EXPECT_NEAR(hit->distance, (hit->point - ray.origin).Magnitude(), 1e-3) << c.name;
    }
}

TEST(Physics, TurnedAndScaledBoxesAreHitWhereTheyAre) {
    struct Case {
        const char* name;
        Vector3 rotation, scale;
        Vector3 origin;  // the ray runs along +z
        bool hits;
        Vector3 point;
        Vector3 normal;
    };
    // About 0.707. A unit box turned by 45 degrees reaches this far along the axes, so its outline
    // there is |x| + |z| = d, and a ray at x = 0.2 meets it at z = 0.2 - d, about -0.507.
    const float d = 0.5f * std::sqrt(2.0f);  // half a unit box's diagonal
    // The first two rows cast the same ray at x = 0.6: it misses a plain box, which ends at 0.5,
    // and hits one turned about z, whose corner reaches 0.707. In the last two rows the side 3
    // long has turned to lie along z, so the front moves to -1.5 while the width across the ray
    // stays at 0.5 to either side.
    const std::vector<Case> cases = {
        {"plain box, beside it", {}, Vector3::One(), {0.6f, 0, -5}, false, {}, {}},
        {"turned about z: the corner reaches further out",
         {0, 0, 45},
         Vector3::One(),
         {0.6f, 0, -5},
         true,
         {0.6f, 0, -0.5f},
         {0, 0, -1}},
        {"turned about y: hit on a slanted face",
         {0, 45, 0},
         Vector3::One(),
         {0.2f, 0, -5},
         true,
         {0.2f, 0, 0.2f - d},
         {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        {"turned about x: the top edge comes forward",
         {45, 0, 0},
         Vector3::One(),
         {0, 0.3f, -5},
         true,
         {0, 0.3f, 0.3f - d},
         {0, std::sqrt(0.5f), -std::sqrt(0.5f)}},
        {"stretched along x", {}, {3, 1, 1}, {1.4f, 0, -5}, true, {1.4f, 0, -0.5f}, {0, 0, -1}},
        {"stretched, then turned about y",
         {0, 90, 0},
         {3, 1, 1},
         {0, 0, -5},
         true,
         {0, 0, -1.5f},
         {0, 0, -1}},
        {"stretched, then turned: narrow across", {0, 90, 0}, {3, 1, 1}, {0.6f, 0, -5}, false, {}, {}},
    };
    for (const Case& c : cases) {
        Engine engine;
        MakeBox("Box", {0, 0, 0}, c.rotation, c.scale);
        auto hit = Physics::Raycast(Ray(c.origin, {0, 0, 1}));
        ASSERT_EQ(hit.has_value(), c.hits) << c.name;
        // A miss that was expected ends the case here, as there is no point or normal to compare.
        if (!hit) continue;
        ExpectNear(hit->point, c.point, c.name);
        ExpectNear(hit->normal, c.normal, c.name);
        // The ray has unit length and runs along +z, so the distance is simply the difference in
        // z.
        EXPECT_NEAR(hit->distance, c.point.z - c.origin.z, 1e-3) << c.name;
    }
}

TEST(Physics, BoxUnderATurnedParent) {
    Engine engine;
    auto* parent = GameObject::Create("Rig");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localEulerAngles = {0, 90, 0};
    auto* child = MakeBox("Target", {}, {});
    child->transform()->SetParent(parent->transform(), false);
    // A turn of 90 degrees about y carries the local offset (0, 0, 2) to (2, 0, 0) in the world.
    // Added to the parent's x = 10 this gives 12, and the near face is half a unit before it.
    child->transform()->localPosition = {0, 0, 2};  // the parent's forward is +x: the box sits at x = 12
    child->tag = "Perp";
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Perp");
    ExpectNear(hit->point, {11.5f, 0, 0}, "near face");
}

// A box's shape is kept between casts: each change to the box or to where it sits moves the hit.
TEST(Physics, ABoxIsHitWhereItIsAfterEachChange) {
    Engine engine;
    auto* parent = GameObject::Create("Rig");
    auto* box = MakeBox("Box", {});
    box->transform()->SetParent(parent->transform(), false);
    auto* collider = box->GetComponent<BoxCollider>();
    // Starts far enough back to stay in front of the box throughout, as a ray that starts inside a
    // 3D collider would miss it.
    const Ray ray({0, 0, -10}, {0, 0, 1});
    struct Step {
        const char* name;
        std::function<void()> change;
        float nearZ;
    };
    // The changes add up, as one box is kept throughout. When the parent's z scale becomes 3, the
    // centre is at 2 + 3 * 1 = 5 and the half depth is 1.5, giving 3.5. Doubling the collider's
    // depth makes the half depth 3, giving 2. Moving its centre by 1 shifts it by 3 in the world,
    // giving 5.
    const std::vector<Step> steps = {
        {"as made", [] {}, -0.5f},
        {"the box moves", [&] { box->transform()->localPosition = {0, 0, 1}; }, 0.5f},
        {"its parent moves", [&] { parent->transform()->localPosition = {0, 0, 2}; }, 2.5f},
        {"its parent grows", [&] { parent->transform()->localScale = {1, 1, 3}; }, 3.5f},
        {"the collider grows", [&] { collider->size = {1, 1, 2}; }, 2.0f},
        {"the collider's centre moves", [&] { collider->center = {0, 0, 1}; }, 5.0f},
    };
    for (const Step& s : steps) {
        s.change();
        // No frame is run after the change, so the cast itself has to notice that the kept shape
        // is out of date.
        auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit) << s.name;
        EXPECT_NEAR(hit->point.z, s.nearZ, 1e-4) << s.name;
    }
}

TEST(Physics, OnlyEnabledCollidersOfActiveObjectsWithinReach) {
    Engine engine;
    auto* a = MakeBox("A", {0, 0, 2});
    auto* b = MakeBox("B", {0, 0, 4});
    auto* c = MakeBox("C", {0, 0, 6});
    Ray ray({0, 0, 0}, {0, 0, 1});
    auto names = [&](float reach) {
        std::vector<std::string> out;
        // Names are collected in the order of the hits, so the comparisons below check the
        // nearest-first order too.
        for (auto& hit : Physics::RaycastAll(ray, reach)) out.push_back(hit.gameObject->name);
        return out;
    };
    EXPECT_EQ(names(Physics::kInfinity), (std::vector<std::string>{"A", "B", "C"}));
    // Reach is compared with the point of entry: B's near face is at 3.5, within 3.6, although its
    // centre is at 4.
    EXPECT_EQ(names(3.6f), (std::vector<std::string>{"A", "B"}));
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    b->SetActive(false);
    // A is out through its collider and B through its object, which leaves C although it is the
    // farthest.
    EXPECT_EQ(names(Physics::kInfinity), (std::vector<std::string>{"C"}));
    c->GetComponent<BoxCollider>()->isTrigger = true;  // triggers are hit too
    EXPECT_EQ(Physics::Raycast(ray)->gameObject.Get(), c);
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, 1})));
}

TEST(Physics2D, PointsAndRaysMeetTurnedBoxes) {
    Engine engine;
    auto* slot = GameObject::Create("Slot");
    slot->transform()->localEulerAngles = {0, 0, 45};
    slot->transform()->localPosition = {0, 0, 1};
    auto* box = slot->AddComponent<BoxCollider2D>();
    // Turned by 45 degrees, the square becomes a diamond whose corners are at sqrt(2), about
    // 1.414, along the axes. A point is inside while |x| + |y| is below that: (0, 1.3) is, (0.9,
    // 0.9) with 1.8 is not.
    box->size = {2, 2};
    auto* back = GameObject::Create("Back");
    back->transform()->localPosition = {0, 0, 5};
    back->AddComponent<BoxCollider2D>()->size = {10, 10};

    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.3f}), box);  // within the diamond's top corner
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 1.3f}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f})->gameObject(), back);  // beyond the diamond's edge

    // The direction has length 2 on purpose, so it need not be normalized by the caller. Unlike a
    // 3D ray, a 2D ray that starts within a collider does hit it.
    auto hit = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Back");  // it starts inside Back: distance 0
    EXPECT_EQ(hit->distance, 0);
    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    // Back comes first at distance 0; the diamond follows at its left corner.
    EXPECT_NEAR(all[1].point.x, -std::sqrt(2.0f), 1e-4);
    // The corner is 5 - 1.414 = 3.586 away, more than the reach of 2, so only Back remains.
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 2).size(), 1u);  // the diamond is beyond reach

    Camera* cam = MakeCamera({0, 0, -10}, {}, true);
    cam->orthographicSize = 960.0f / 108;
    auto through = Physics2D::PointerRaycast({540, 960 + 1.3f * 108});
    ASSERT_TRUE(through);
    // Along the camera's ray depth does count: the slot lies at z = 1, in front of Back at z = 5.
    EXPECT_EQ(through->gameObject.Get(), slot);  // the nearer of the two along the camera's ray
    EXPECT_NEAR(through->point.y, 1.3f, 1e-3);
    // Gives the screen position at which the box can be pressed, here its centre at the world
    // origin and so the middle of the screen.
    std::optional<Vector2> tap = Physics2D::ScreenPointOf(*box);
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->x, 540, 1e-2);
    EXPECT_NEAR(tap->y, 960, 1e-2);
}

// As a 3D box, a 2D box's outline and depth are kept between casts and follow each change.
TEST(Physics2D, ABoxIsMetWhereItIsAfterEachChange) {
    Engine engine;
    auto* parent = GameObject::Create("Rig");
    auto* go = GameObject::Create("Box");
    go->transform()->SetParent(parent->transform(), false);
    auto* box = go->AddComponent<BoxCollider2D>();
    // Runs along z at x = 0.8, so a flat box is met only if its outline covers that x, and the
    // distance is 10 plus the box's z.
    const Ray ray({0.8f, 0, -10}, {0, 0, 1});
    struct Step {
        const char* name;
        std::function<void()> change;
        std::optional<float> distance;
    };
    // Each step builds on the ones before. The default box ends at x = 0.5; with a width of 2 it
    // ends at 1 and is met. Moved to x = 2 it covers 1 to 3 and is missed. With its centre shifted
    // by -1.5 it covers -0.5 to 1.5 and is met again, at the parent's depth of 2.
    const std::vector<Step> steps = {
        {"as made: too narrow to reach the ray", [] {}, std::nullopt},
        {"the collider widens", [&] { box->size = {2, 1}; }, 10.0f},
        {"its parent moves back", [&] { parent->transform()->localPosition = {0, 0, 2}; }, 12.0f},
        {"the box moves aside", [&] { go->transform()->localPosition = {2, 0, 0}; }, std::nullopt},
        {"the collider's centre moves back over the ray", [&] { box->center = {-1.5f, 0}; }, 12.0f},
    };
    for (const Step& s : steps) {
        s.change();
        auto hit = Physics2D::Raycast(ray, 100);
        // Checked with ASSERT because the distances are read only when both sides hold a value.
        ASSERT_EQ(hit.has_value(), s.distance.has_value()) << s.name;
        if (hit) {
            EXPECT_NEAR(hit->distance, *s.distance, 1e-4) << s.name;
        }
    }
}

// The nearest hit is the one every hit sorted by distance puts first: among equals, the first collider.
TEST(Physics2D, TheNearestHitIsTheFirstOfAllHits) {
    Engine engine;
    auto box = [](const char* name, Vector3 at, Vector2 size) {
        auto* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        go->AddComponent<BoxCollider2D>()->size = size;
    };
    box("Wide", {0, 0, 3}, {10, 10});
    box("Twin", {0, 0, 3}, {10, 10});  // level with Wide: Wide came first
    box("Near", {2, 0, 1}, {2, 2});
    box("Far", {-2, 0, 7}, {2, 2});
    // The rays run along z, at x = 0 for the tie, at x = 2 through Near, at x = -2 through Wide
    // and Twin before Far, at x = -2 from z = 5 where Wide and Twin are already behind, and at x =
    // 9 past all the boxes.
    const std::vector<Ray> rays = {Ray({0, 0, -5}, {0, 0, 1}), Ray({2, 0, -5}, {0, 0, 1}),
                                   Ray({-2, 0, -5}, {0, 0, 1}), Ray({-2, 0, 5}, {0, 0, 1}),
                                   Ray({9, 0, -5}, {0, 0, 1})};
    for (const Ray& ray : rays) {
        auto all = Physics2D::RaycastAll(ray, 100);
        auto nearest = Physics2D::Raycast(ray, 100);
        ASSERT_EQ(nearest.has_value(), !all.empty());
        if (nearest) {
            // Compares objects and not distances, since Wide and Twin are equally far and only the
            // object shows which one won the tie.
            EXPECT_EQ(nearest->gameObject.Get(), all.front().gameObject.Get());
        }
    }
    EXPECT_EQ(Physics2D::Raycast(rays[0], 100)->gameObject->name, "Wide");
    EXPECT_EQ(Physics2D::Raycast(rays[1], 100)->gameObject->name, "Near");
    EXPECT_EQ(Physics2D::Raycast(rays[3], 100)->gameObject->name, "Far");
    EXPECT_FALSE(Physics2D::Raycast(rays[4], 100));
    EXPECT_EQ(Physics2D::Raycast({-9, 0}, {1, 0})->gameObject->name, "Wide");  // both start inside
}

TEST(Plane, RaycastGivesTheDistanceAndWhetherItIsAhead) {
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // A level plane through y = -2, so an origin at y = 3 is 5 above it. The slanted direction (3,
    // -4, 0) has length 5 and drops 0.8 per unit travelled, which gives 5 / 0.8 = 6.25.
    const Plane ground({0, 1, 0}, {0, -2, 0});
    const std::vector<Case> cases = {
        {{0, 3, 0}, {0, -1, 0}, true, 5},
        {{0, 3, 0}, {3, -4, 0}, true, 6.25f},
        {{0, 3, 0}, {0, 1, 0}, false, -5},  // behind
        {{0, 3, 0}, {1, 0, 0}, false, 0},   // parallel
    };
    for (const Case& c : cases) {
        // A starting value that no case expects, to show that the distance is written even when
        // the result is false: negative for a plane behind, 0 for a parallel one.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5);
    }
}

}  // namespace
