/*
 * Checks that the screen point a TouchView gives for a collider is one where the pointer's own
 * raycast lands on that collider, and that it gives none where the raycast can't reach it. Each
 * case builds a small scene in a fresh Engine; its 3D and 2D colliders are then put both to the
 * view and to ReachedByPointer, which works the answer out camera by camera. The two must agree,
 * and the names of the reachable colliders must equal the case's own lists, which pin the result
 * independently of both.
 */
#include "engine/input/TouchView.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Screen.h"
#include "engine/input/SphereCollider.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The object lands in the current engine's world, so an Engine must be alive at the call. The
// component is returned, and a caller that needs the object goes through gameObject().
template <class C>
C* Make(const std::string& name, Vector3 position, Vector3 scale = Vector3::One(), Vector3 angles = {}) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->transform()->localEulerAngles = angles;
    return go->AddComponent<C>();
}

// 108 pixels per unit at the screen's centre for the orthographic one.
Camera* MakeCamera(const std::string& name, Vector3 position, float depth, bool orthographic) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = 960.0f / 108;
    cam->depth = depth;
    return cam;
}

// What a tap point means, asked the long way: through each camera from the top that shows the centre on
// screen, the pointer's own cast there must call on the collider.
template <class C, class Cast>
std::optional<Vector2> ReachedByPointer(const C& collider, Vector3 centre, Cast pointerCast) {
    auto cameras = Camera::AllByDepth();
    // The list runs from the lowest depth to the highest, so walking it backwards starts with the
    // camera drawn on top.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Vector3 p = (*it)->WorldToScreenPoint(centre);
        // The z of a screen point is its distance in front of the camera: a centre at z 60 seen
        // from z -10 gives 70 and fails a far plane of 50, while one behind the camera is negative
        // and fails the near plane.
        if (p.z < (*it)->nearClipPlane || p.z > (*it)->farClipPlane) continue;
        if (p.x < 0 || p.y < 0 || p.x >= Screen::width() || p.y >= Screen::height()) continue;
        // The cast is given only the screen point, not the camera, so it may land on something a
        // higher camera shows there. Then this camera doesn't count and the search goes on with
        // the next lower one.
        auto hit = pointerCast({p.x, p.y});
        if (hit && hit->collider.TryGet() == &collider) return Vector2{p.x, p.y};
    }
    return std::nullopt;
}

std::optional<Vector2> ReachedByPointer(const Collider& c) {
    return ReachedByPointer(c, c.WorldCenter(), Physics::PointerRaycast);
}
std::optional<Vector2> ReachedByPointer(const Collider2D& c) {
    // A 2D centre has no depth of its own, so the collider's world z is added; a perspective
    // camera would otherwise project it to the wrong pixel.
    Vector2 centre = c.WorldCenter();
    return ReachedByPointer(c, {centre.x, centre.y, c.WorldZ()}, Physics2D::PointerRaycast);
}

// Every collider component, in or out of the world, answers as the pointer's cast does, asked of one
// view for all of them and of a view each.
template <class C>
void ExpectSameAsThePointer(const char* scene, const std::vector<std::string>& reachable) {
    // One view answers for the whole scene here, while the second check below uses a new view per
    // collider. An answer that depended on what was asked before would make the two differ.
    TouchView shared;
    std::vector<std::string> reached;
    for (const auto& found : Engine::Current().Scenes().ComponentsOfType<C>()) {
        const C& c = *found.component;
        const std::optional<Vector2> expected = ReachedByPointer(c);
        EXPECT_EQ(shared.ScreenPointOf(c), expected) << scene << ": " << found.object->name;
        EXPECT_EQ(TouchView().ScreenPointOf(c), expected) << scene << ": " << found.object->name;
        if (expected) reached.push_back(found.object->name);
    }
    // Vectors compare in order, so a case must list its names in the order ComponentsOfType yields
    // the colliders.
    EXPECT_EQ(reached, reachable) << scene;
}

TEST(TouchView, TapPointsAreWhereThePointersCastReachesTheCollider) {
    // The scene is a function, not ready-made objects, because the table is filled before the
    // engine that will hold them exists.
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<std::string> reachable3D, reachable2D;
    };
    const std::vector<Case> cases = {
        {"a box behind a nearer one",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, false);
             Make<BoxCollider>("Near", {0, 0, 0});
             Make<BoxCollider>("Far", {0, 0, 5}, {3, 3, 1});
         },
         {"Near"},
         {}},
        {"twins level with each other: the first enabled",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, true);
             Make<BoxCollider>("Twin", {1, 1, 0});
             Make<BoxCollider>("Second", {1, 1, 0});
             Make<BoxCollider2D>("Flat", {1, 1, 0});
             Make<BoxCollider2D>("FlatTwin", {1, 1, 0});
         },
         {"Twin"},
         {"Flat"}},
        {"what the top camera shows there hides what the lower one shows",
         [] {
             // Both cameras put their own card at the centre of the screen. Card is out of Top's
             // view, and at its point under Main the cast meets FarCard first, so it has no tap
             // point.
             MakeCamera("Main", {0, 0, -10}, 0, true);
             MakeCamera("Top", {100, 0, -10}, 1, true);
             Make<BoxCollider>("Card", {0, 0, 0});
             Make<BoxCollider>("FarCard", {100, 0, 0});
         },
         {"FarCard"},
         {}},
        {"the top camera meets nothing there",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, true);
             MakeCamera("Top", {100, 0, -10}, 1, true);
             Make<BoxCollider>("Card", {0, 0, 0});
             // Three units up is 324 pixels above the centre, so Top's ray through the centre
             // misses FarCard and the cast falls through to Main, where it finds Card and Slot.
             Make<BoxCollider>("FarCard", {100, 3, 0});
             Make<BoxCollider2D>("Slot", {0, 0, 0});
         },
         {"Card", "FarCard"},
         {"Slot"}},
        {"a sphere before a turned box, a box inside another, shapes scaled to nothing",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, false);
             Make<SphereCollider>("Ball", {0.5f, 0, -2});
             Make<BoxCollider>("Turned", {0.5f, 0, 0}, {2, 2, 2}, {30, 45, 0});
             // Inner lies wholly inside Outer, so a ray towards their common centre enters Outer
             // first.
             Make<BoxCollider>("Inner", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
             Make<BoxCollider>("Outer", {-3, 0, 0}, {2, 2, 2});
             Make<BoxCollider>("Flat", {3, 0, 0}, {0, 0, 0});
             Make<BoxCollider2D>("FlatOutline", {3, 0, 0}, {0, 0, 1});
         },
         {"Ball", "Outer"},
         {}},
        {"out of view: behind the camera, past its far plane, off the screen",
         [] {
             Camera* cam = MakeCamera("Main", {0, 0, -10}, 0, false);
             cam->farClipPlane = 50;
             Make<BoxCollider>("Behind", {0, 0, -20});
             Make<BoxCollider>("Beyond", {0, 0, 60});
             Make<BoxCollider>("Aside", {40, 0, 0});
             Make<BoxCollider2D>("Beneath", {0, -30, 0});
             Make<BoxCollider2D>("Seen", {0, 0, 0});
         },
         {},
         {"Seen"}},
        {"a disabled collider, one on an inactive object, a disabled camera",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, true);
             MakeCamera("Off", {100, 0, -10}, 1, true)->SetEnabled(false);
             // These two stand nearer to the camera than Awake, on the same line of sight. They
             // must neither be reachable nor block it.
             Make<BoxCollider>("Off", {0, 0, -1})->SetEnabled(false);
             Make<BoxCollider>("Asleep", {0, 0, -2})->gameObject()->SetActive(false);
             Make<BoxCollider>("Awake", {0, 0, 0});
             // Only the disabled camera looks at x 100, so no enabled one shows this box.
             Make<BoxCollider>("Unseen", {100, 0, 0});
             Make<BoxCollider2D>("Off2D", {0, 0, -1})->SetEnabled(false);
             Make<BoxCollider2D>("Under", {0, 0, 0});
         },
         {"Awake"},
         {"Under"}},
        {"outlines at different depths, and one seen through the gap of another's camera",
         [] {
             MakeCamera("Main", {0, 0, -10}, 0, false);
             // Back is larger than Front, but only its centre is tried, and Front covers that.
             Make<BoxCollider2D>("Back", {0, 0, 4}, {4, 4, 1});
             Make<BoxCollider2D>("Front", {0, 0, 1});
             Make<BoxCollider2D>("Tilted", {2.5f, 1, 0}, {1, 1, 1}, {0, 0, 45});
         },
         {},
         {"Front", "Tilted"}},
    };
    for (const Case& c : cases) {
        // A new engine per case keeps the colliders and cameras of one scene out of the next.
        Engine engine;
        c.build();
        ExpectSameAsThePointer<Collider>(c.name, c.reachable3D);
        ExpectSameAsThePointer<Collider2D>(c.name, c.reachable2D);
    }
}

}  // namespace
