/*
 * Keeps a flat list of scene objects with the components a reader cares about already sorted out,
 * so they need not be looked up again on each read. Refresh rebuilds the list from the scene roots
 * when the component index reports a new version. Deeper levels are appended by AddChildren, one
 * node's children at a time, and Settle marks branches with nothing to read as quiet. Nodes refer
 * to each other by index, and to their groups, colliders and pointer handlers by ranges in shared
 * lists. A rebuild makes all earlier indices meaningless.
 */
#include "app/ScreenWalk.h"

#include "app/ScreenDescriptions.h"
#include "engine/input/Collider.h"
#include "engine/input/Collider2D.h"
#include "engine/loop/Engine.h"
#include "engine/object/ComponentIndex.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace app {

namespace {
using engine::ComponentIndex;

// Bits, because one component can be several of these at once. kKnown is set on every worked-out
// type, so a type of no interest is stored as non-zero and is not examined again.
enum Kind : unsigned {
    kKnown = 1u << 0,
    kRect = 1u << 1,
    kCanvas = 1u << 2,
    kClip = 1u << 3,
    kButton = 1u << 4,
    kText = 1u << 5,
    kTextMesh = 1u << 6,
    kImage = 1u << 7,
    kSprite = 1u << 8,
    kGroup = 1u << 9,
    kCollider = 1u << 10,
    kPointer = 1u << 11,
    kDescribed = 1u << 12,
};

// A scroll view takes drags only to scroll: on a text screen its contents show as they are.
bool TakesPointer(engine::Component& c) {
    if (ComponentIndex::As<engine::ScrollRect>(c)) return false;
    return ComponentIndex::As<engine::PointerDownHandler>(c) || ComponentIndex::As<engine::PointerUpHandler>(c) ||
           ComponentIndex::As<engine::PointerClickHandler>(c) || ComponentIndex::As<engine::BeginDragHandler>(c) ||
           ComponentIndex::As<engine::DragHandler>(c) || ComponentIndex::As<engine::EndDragHandler>(c);
}

template <class T>
unsigned If(engine::Component& c, unsigned kind) {
    return ComponentIndex::As<T>(c) ? kind : 0;
}

// Per concrete component type, what the reader takes it for; 0 while unknown. Constant-initialised, so a
// lookup tests no guard.
std::vector<unsigned> knownKinds;

// What a component is, worked out once per concrete type.
unsigned KindsOf(engine::Component& c) {
    std::vector<unsigned>& known = knownKinds;
    // The answer is shared by all components of the same concrete type, so each test below,
    // IsDescribed included, must depend on the type and not on the single component.
    const size_t slot = ComponentIndex::ConcreteSlot(c);
    if (slot < known.size() && known[slot]) return known[slot];
    const unsigned kinds = kKnown | If<engine::RectTransform>(c, kRect) | If<engine::Canvas>(c, kCanvas) |
                           If<engine::ClipRect>(c, kClip) | If<engine::Button>(c, kButton) |
                           If<engine::Text>(c, kText) | If<engine::TextMesh>(c, kTextMesh) |
                           If<engine::Image>(c, kImage) | If<engine::SpriteRenderer>(c, kSprite) |
                           If<engine::CanvasGroup>(c, kGroup) | If<engine::Collider>(c, kCollider) |
                           If<engine::Collider2D>(c, kCollider) | (TakesPointer(c) ? unsigned{kPointer} : 0u) |
                           (IsDescribed(c) ? unsigned{kDescribed} : 0u);
    // A component without a slot is worked out on every call. This must come before the resize,
    // which would otherwise use kNoSlot as an index.
    if (slot == ComponentIndex::kNoSlot) return kinds;
    if (slot >= known.size()) known.resize(slot + 1, 0);
    return known[slot] = kinds;
}

template <class T>
void First(T*& part, engine::Component& c) {
    // The first matching component on an object wins; later ones of the same type are passed over.
    if (!part) part = ComponentIndex::As<T>(c);
}

uint32_t Size(const auto& list) { return static_cast<uint32_t>(list.size()); }
}  // namespace

void ScreenWalk::Refresh() {
    // An unchanged version means the nodes still hold, along with what AddChildren and Settle have
    // added to them.
    if (version_ == ComponentIndex::Version()) return;
    version_ = ComponentIndex::Version();
    nodes_.clear();
    groups_.clear();
    colliders_.clear();
    pointers_.clear();
    for (const auto& scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (const auto& root : engine::SceneManager::RootsOf(*scene)) Add(*root);
    // Add appends exactly one node and does not descend, so the roots fill indices 0 up to roots_.
    roots_ = Size(nodes_);
}

void ScreenWalk::Add(engine::GameObject& go) {
    Node& node = nodes_.emplace_back();
    node.object = &go;
    // Taken now, though the children are appended later. Settle combines this count with their
    // first index, so the two must still agree by then.
    node.childCount = Size(go.children());
    // The begin and end marks form a half-open range: with 4 groups already listed, an object with
    // two more gets 4 to 6. An object with none gets an empty range.
    node.groupsBegin = Size(groups_);
    node.collidersBegin = Size(colliders_);
    node.pointersBegin = Size(pointers_);
    for (const auto& component : go.components()) {
        engine::Component& c = *component;
        const unsigned kinds = KindsOf(c);
        // Only the kKnown bit is set, so the component has nothing to read and does not mark the
        // node as read.
        if (kinds == kKnown) continue;
        node.read = true;
        if (kinds & kRect) First(node.rect, c);
        if (kinds & kCanvas) First(node.canvas, c);
        if (kinds & kClip) First(node.clip, c);
        if (kinds & kButton) First(node.button, c);
        if (kinds & kText) First(node.text, c);
        if (kinds & kTextMesh) First(node.textMesh, c);
        if (kinds & kImage) First(node.image, c);
        if (kinds & kSprite) First(node.sprite, c);
        if (kinds & kGroup) groups_.push_back(ComponentIndex::As<engine::CanvasGroup>(c));
        if (kinds & kCollider)
            colliders_.push_back({&c, ComponentIndex::As<engine::Collider>(c), ComponentIndex::As<engine::Collider2D>(c)});
        if (kinds & kPointer) pointers_.push_back(&c);
        node.described = node.described || (kinds & kDescribed);
    }
    node.groupsEnd = Size(groups_);
    node.collidersEnd = Size(colliders_);
    node.pointersEnd = Size(pointers_);
    // Only a leaf can be judged at once. An object with children may have something to read below
    // it, which Settle finds out later.
    node.quiet = !node.read && node.childCount == 0;
}

// Appends the children side by side and returns the index of the first: with 10 nodes in the list,
// three children become 10, 11 and 12. Call it once per node between rebuilds, as it does not
// check entered and would append a second set.
uint32_t ScreenWalk::AddChildren(uint32_t index) {
    const uint32_t first = Size(nodes_);
    // Added from the object, not the node: the node moves as the list grows.
    engine::GameObject& go = *nodes_[index].object;
    for (const auto& child : go.children()) Add(*child);
    nodes_[index].children = first;
    nodes_[index].entered = true;
    return first;
}

// Needs the node's children to have been added already. Quiet climbs one level per call, so
// children have to be settled before their parent; a single child that is not quiet leaves the
// parent as it was.
void ScreenWalk::Settle(uint32_t index) {
    Node& node = nodes_[index];
    if (node.quiet || node.read) return;
    for (uint32_t child = node.children; child < node.children + node.childCount; ++child)
        if (!nodes_[child].quiet) return;
    node.quiet = true;
}

}  // namespace app
