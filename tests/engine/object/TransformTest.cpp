/*
 * Checks the world values a Transform gives against the same values worked out afresh, link by
 * link up the parents. The Uncached functions are that reference; Tree supplies a small hierarchy,
 * and EveryChange a list of named edits to it. The main tests read first, so that something is
 * kept, then apply one edit and compare, once plainly and once inside a ReadOnlyPass. Points and
 * positions are compared within a tolerance, while rotations, scales and points brought back must
 * match bit for bit.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The world point worked out link by link up the parents, as nothing were kept.
Vector3 Uncached(const Transform& t, Vector3 local) {
    // Scale first, then turn, then offset; another order gives another point. With scale {2, 2,
    // 1}, a turn of 90 degrees about z and offset {10, 0, 0}, the point {1, 0, 0} goes to {2, 0,
    // 0}, {0, 2, 0} and {10, 2, 0}.
    Vector3 inParent = t.localPosition + t.localRotation() * Vector3::Scale(t.localScale, local);
    return t.parent() ? Uncached(*t.parent(), inParent) : inParent;
}

Vector3 UncachedPosition(const Transform& t) {
    // localPosition is already in the parent's space, so the walk starts at the parent and the
    // transform's own turn and scale play no part.
    return t.parent() ? Uncached(*t.parent(), t.localPosition) : t.localPosition;
}

Quaternion UncachedRotation(const Transform& t) {
    // The parent's rotation stands on the left, so the local one is applied first. The order of
    // the products also matters for the bits compared later.
    return t.parent() ? UncachedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

Vector3 UncachedLossyScale(const Transform& t) {
    // Multiplies axis by axis and leaves the rotations out. For the child in Tree that is {2, 2,
    // 1} by {1, 0.5, 3} by {1.5, 1, 1}, which gives {3, 1, 3}.
    return t.parent() ? Vector3::Scale(UncachedLossyScale(*t.parent()), t.localScale) : t.localScale;
}

Vector3 UncachedInverse(const Transform& t, Vector3 world) {
    // The root's link is undone first, so the recursion comes before this transform's own step.
    // Each link is then undone in reverse: offset, turn, scale.
    const Vector3 inParent = t.parent() ? UncachedInverse(*t.parent(), world) : world;
    const Vector3 v = t.localRotation().Inverse() * (inParent - t.localPosition);
    // An axis scaled to 0 can't be brought back; it gives 0 instead of an infinity or NaN.
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(v.x, t.localScale.x), safe(v.y, t.localScale.y), safe(v.z, t.localScale.z)};
}

// Bit for bit: a kept value must be the one worked out again, -0 and NaN included.
std::array<uint32_t, 3> Bits(Vector3 v) {
    return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
}

// Comparing all four parts is stricter than comparing turns: q and -q turn alike but count as
// different here.
std::array<uint32_t, 4> Bits(Quaternion q) {
    return {std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
            std::bit_cast<uint32_t>(q.w)};
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    // Absolute and per axis. Points taken through a combined matrix round differently from points
    // taken link by link, so equal bits can't be asked of them.
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// grand > parent > child, and a second root to move things under; each turned, scaled and offset.
struct Tree {
    // Members are initialised in the order they are declared, so each parent must stand above the
    // object created under it. The tests make their Engine before the Tree.
    GameObject* grand = GameObject::Create("grand");
    GameObject* parent = GameObject::Create("parent", grand->transform());
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* other = GameObject::Create("other");
    Tree() {
        // Uneven scales together with turns make the order of the steps show in the result; with
        // even scales a swapped scale and turn could pass unnoticed.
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
    EXPECT_EQ(Bits(child.rotation()), Bits(UncachedRotation(child))) << name << ": the rotation";
    EXPECT_EQ(Bits(child.lossyScale()), Bits(UncachedLossyScale(child))) << name << ": the scale";
    EXPECT_EQ(Bits(tree.parent->transform()->rotation()), Bits(UncachedRotation(*tree.parent->transform())))
        << name << ": the parent's rotation";
    // Unlike the forward point, this one is held to the bits, so InverseTransformPoint has to
    // round just as the walk through the links does.
    EXPECT_EQ(Bits(child.InverseTransformPoint(point)), Bits(UncachedInverse(child, point)))
        << name << ": a point brought back";
}

using Changes = std::vector<std::pair<std::string, std::function<void(Tree&)>>>;

// Every way a kept matrix can go out of date.
Changes EveryChange() {
    // Several entries change one component in place, such as localPosition.x += 6, without calling
    // any method of Transform. A new way to alter a world value belongs in this list, as both
    // tests below run through it.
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
        {"child moved under a copy of its parent",
         [](Tree& t) {
             // The copy stands under other while its original stands under grand, so a world
             // matrix taken over from the original would be wrong for it.
             GameObject* copy = Instantiate(t.parent, t.other->transform());
             copy->transform()->localEulerAngles.y = 25;
             t.child->transform()->SetParent(copy->transform(), false);
         }},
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
             // The position was read in between, so what is kept now belongs to the place 6 - 5 =
             // 1 further along x; going back must let that go too.
             t.parent->transform()->localPosition = was;
         }},
    };
}

TEST(Transform, TheKeptWorldMatrixFollowsEveryChangeAboveAndOfItself) {
    const Vector3 point{0.5f, -2, 4};
    for (const auto& [name, change] : EveryChange()) {
        // A new engine and tree for each change, so that no edit builds on the one before.
        Engine engine;
        Tree tree;
        Transform& child = *tree.child->transform();
        // Read first, so that what is kept must be let go.
        (void)child.TransformPoint(point);
        (void)child.position();
        change(tree);
        ExpectAsWorkedOut(tree, point, name);
        // Going there and back needs every scale on the way to be other than 0, which holds for
        // the tree and all the changes.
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
            // Closed at the end of this block, before the change: within one pass a matrix is not
            // checked again, so an edit made inside it could go unseen.
            const Transform::ReadOnlyPass reading;
            (void)child.TransformPoint(point);
            (void)tree.parent->transform()->position();
        }
        change(tree);
        const Transform::ReadOnlyPass reading;
        // Passes may overlap; the values must be right with two open at once.
        const Transform::ReadOnlyPass nested;
        ExpectAsWorkedOut(tree, point, name);
    }
}

// An unturned, unscaled link passes the point on untouched; what it gives must still be what the full
// product gives, for the values where adding zeros or dividing by 1 would change the bits.
TEST(Transform, APointBroughtBackThroughPlainLinksIsTheFullProducts) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> points = {
        {3, -4, 5}, {-0.0f, 0, -0.0f}, {kInf, 1, -kInf}, {nan, 2, 3}, {1e-40f, -1e-40f, 0}, {0, 0, 0},
    };
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* plain = GameObject::Create("plain", root->transform());
    GameObject* leaf = GameObject::Create("leaf", plain->transform());
    // A zero offset still has a sign: -0 minus -0 is +0, while -0 minus +0 stays -0. Treating the
    // two zeros alike could change the bits.
    root->transform()->localPosition = {-0.0f, 0, 0};
    leaf->transform()->localPosition = {1, -0.0f, 2};
    for (const Vector3& point : points)
        for (const Transform* t : {root->transform(), plain->transform(), leaf->transform()})
            EXPECT_EQ(Bits(t->InverseTransformPoint(point)), Bits(UncachedInverse(*t, point)))
                << t->gameObject()->name << " at " << point.x << ", " << point.y << ", " << point.z;
}

}  // namespace
