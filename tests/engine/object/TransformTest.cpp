#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

using namespace engine;

namespace {

// The world point worked out link by link up the parents, as nothing were kept.
Vector3 Uncached(const Transform& t, Vector3 local) {
    Vector3 inParent = t.localPosition + t.localRotation() * Vector3::Scale(t.localScale, local);
    return t.parent() ? Uncached(*t.parent(), inParent) : inParent;
}

Vector3 UncachedPosition(const Transform& t) {
    return t.parent() ? Uncached(*t.parent(), t.localPosition) : t.localPosition;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// grand > parent > child, and a second root to move things under; each turned, scaled and offset.
struct Tree {
    GameObject* grand = GameObject::Create("grand");
    GameObject* parent = GameObject::Create("parent", grand->transform());
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* other = GameObject::Create("other");
    Tree() {
        Place(*grand, {10, -4, 2}, {0, 0, 30}, {2, 2, 1});
        Place(*parent, {3, 1, 0}, {15, 0, 45}, {1, 0.5f, 3});
        Place(*child, {-2, 5, 1}, {0, 90, 10}, {1.5f, 1, 1});
        Place(*other, {-7, 8, 3}, {0, 0, -60}, {0.5f, 4, 1});
    }
    static void Place(GameObject& go, Vector3 position, Vector3 angles, Vector3 scale) {
        go.transform()->localPosition = position;
        go.transform()->localEulerAngles = angles;
        go.transform()->localScale = scale;
    }
};

// The child's point and position and the parent's position, as worked out link by link.
void ExpectAsWorkedOut(const Tree& tree, Vector3 point, const std::string& name) {
    const Transform& child = *tree.child->transform();
    ExpectNear(child.TransformPoint(point), Uncached(child, point), name + ": a point");
    ExpectNear(child.position(), UncachedPosition(child), name + ": the position");
    ExpectNear(tree.parent->transform()->position(), UncachedPosition(*tree.parent->transform()),
               name + ": the parent's position");
}

using Changes = std::vector<std::pair<std::string, std::function<void(Tree&)>>>;

// Every way a kept matrix can go out of date.
Changes EveryChange() {
    return {
        {"nothing", [](Tree&) {}},
        {"parent moved", [](Tree& t) { t.parent->transform()->localPosition.x += 6; }},
        {"parent turned", [](Tree& t) { t.parent->transform()->localEulerAngles.z = 120; }},
        {"parent scaled unevenly", [](Tree& t) { t.parent->transform()->localScale = {3, 0.25f, 2}; }},
        {"grandparent moved", [](Tree& t) { t.grand->transform()->localPosition = {-1, -1, -1}; }},
        {"grandparent turned by a rotation",
         [](Tree& t) { t.grand->transform()->SetLocalRotation(Quaternion::Euler({40, 10, 0})); }},
        {"child moved", [](Tree& t) { t.child->transform()->localPosition.y = -3; }},
        {"child turned", [](Tree& t) { t.child->transform()->localEulerAngles.x = 33; }},
        {"child scaled", [](Tree& t) { t.child->transform()->localScale.z = 7; }},
        {"child reparented keeping the world",
         [](Tree& t) { t.child->transform()->SetParent(t.other->transform()); }},
        {"child reparented keeping the local values",
         [](Tree& t) { t.child->transform()->SetParent(t.other->transform(), false); }},
        {"child made a root", [](Tree& t) { t.child->transform()->SetParent(nullptr, false); }},
        {"parent reparented", [](Tree& t) { t.parent->transform()->SetParent(t.other->transform(), false); }},
        {"parent deactivated", [](Tree& t) { t.parent->SetActive(false); }},
        {"parent deactivated then moved",
         [](Tree& t) {
             t.parent->SetActive(false);
             t.parent->transform()->localPosition.z = 9;
         }},
        {"parent moved back to where it was",
         [](Tree& t) {
             Vector3 was = t.parent->transform()->localPosition;
             t.parent->transform()->localPosition.x += 1;
             (void)t.child->transform()->position();
             t.parent->transform()->localPosition = was;
         }},
    };
}

TEST(Transform, TheKeptWorldMatrixFollowsEveryChangeAboveAndOfItself) {
    const Vector3 point{0.5f, -2, 4};
    for (const auto& [name, change] : EveryChange()) {
        Engine engine;
        Tree tree;
        Transform& child = *tree.child->transform();
        // Read first, so that what is kept must be let go.
        (void)child.TransformPoint(point);
        (void)child.position();
        change(tree);
        ExpectAsWorkedOut(tree, point, name);
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(point)), point, name + ": there and back");
    }
}

// A read-only pass checks each matrix once; what changed between two passes is seen in the next one.
TEST(Transform, AReadOnlyPassSeesWhatChangedBeforeIt) {
    const Vector3 point{0.5f, -2, 4};
    for (const auto& [name, change] : EveryChange()) {
        Engine engine;
        Tree tree;
        Transform& child = *tree.child->transform();
        {
            const Transform::ReadOnlyPass reading;
            (void)child.TransformPoint(point);
            (void)tree.parent->transform()->position();
        }
        change(tree);
        const Transform::ReadOnlyPass reading;
        const Transform::ReadOnlyPass nested;
        ExpectAsWorkedOut(tree, point, name);
    }
}

}  // namespace
