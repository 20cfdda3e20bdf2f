/*
 * Turns the pointer's state into UI events. Process casts at the pointer, keeps the nearest hit in
 * data_ and passes its object to Hover, Press or Release, which pick the objects concerned and
 * call their components through Execute. The public casts share that path: Gather collects
 * candidates by walking the lists of CastTree, and Before ranks them. Handlers receive data_
 * itself, so what one of them writes there is seen by the next.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/KeptList.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/CanvasRay.h"
#include "engine/ui/CastTree.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Before the collider pointer calls.
constexpr int kEventOrder = 0;

// A component that is not a Behaviour has no enabled flag to ask, so its object alone decides.
bool Eligible(Component& c) {
    if (auto* b = ComponentIndex::As<Behaviour>(c)) return b->isActiveAndEnabled();
    return c.gameObject()->activeInHierarchy();
}

template <class H>
bool Handles(const GameObject& go) {
    for (auto& c : go.components())
        if (ComponentIndex::As<H>(*c) && Eligible(*c)) return true;
    return false;
}

// The object, from `start` up through its parents, that handles H.
template <class H>
GameObject* HandlerOf(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled H on the object; gathered first, since a handler may change the object.
template <class H, class Fn>
void Execute(GameObject* go, Fn&& call) {
    if (!go) return;
    KeptList<Ref<Component>, EventSystem> found;
    for (auto& c : go->components())
        if (ComponentIndex::As<H>(*c)) found->emplace_back(c.get());
    // Looked up and tested just before its call, so a component that an earlier handler destroyed
    // or disabled is passed over.
    for (auto& ref : *found)
        if (Component* c = ref.TryGet(); c && Eligible(*c)) call(*ComponentIndex::As<H>(*c));
}

// Starts at the object itself, so a ClipRect clips its own object too, and every enabled mask on
// the way up must hold the point. Each is tested on its own plane; a line that misses that plane
// counts as outside.
bool InsideMasks(const GameObject& go, const CanvasRay& ray) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        const auto outside = [&](const ClipRect& mask) {
            if (!mask.enabled()) return false;
            Vector3 world;
            float distance = 0;
            if (!ray.HitPlane(*o->transform(), world, distance)) return true;
            Vector3 local = o->transform()->InverseTransformPoint(world);
            return !rt->rect().Contains({local.x, local.y});
        };
        if (o->FindComponent<ClipRect>(outside)) return false;
    }
    return true;
}

// A hit with the keys that Before needs beyond those in UiHit. The canvas keys are the same for a
// whole walk and come from Walk::proto.
struct Candidate {
    UiHit result;
    bool overlay = false;
    float canvasDistance = 0;
    int canvasIndex = 0;
};

// A canvas's objects, parents before children: a hit is tested on each object with an eligible
// graphic, and an inactive object, a disabled canvas or one cast on its own (ownSortOrder) ends its
// branch.
struct Walk {
    const CanvasRay& ray;
    Vector2 screenPoint;
    const Canvas& canvas;
    Candidate proto;
    // Shared by all the walks of one Gather, so it keeps rising from canvas to canvas.
    int& depth;
    std::vector<Candidate>& out;

    void Visit(const CastTree& casts, const CastTree::Tree& tree) {
        const std::vector<CastTree::Node>& nodes = casts.nodes();
        // The body makes the step: to the next node, which is the first child if there is one, or
        // past the whole branch. If node 2 has its end at 5, skipping it goes on at 5 and leaves
        // out 3 and 4.
        for (uint32_t i = tree.begin; i < tree.end;) {
            const CastTree::Node& node = nodes[i];
            const Canvas* nested = node.canvas;
            if (!node.object->activeInHierarchy() || (nested && (nested->ownSortOrder || !nested->enabled()))) {
                i = node.end;
                continue;
            }
            // Objects without a graphic use up a number too; only the order of the numbers
            // matters.
            const int myDepth = depth++;
            for (uint32_t g = node.graphicsBegin; g < node.graphicsEnd; ++g)
                if (const Graphic& graphic = *casts.graphics()[g]; graphic.isActiveAndEnabled() && graphic.raycastTarget) {
                    // The test's answer is the object's, whichever of its graphics asks.
                    Test(*node.object, node.rect, myDepth);
                    break;
                }
            ++i;
        }
    }

    void Test(GameObject& go, RectTransform* rt, int myDepth) {
        if (!rt) return;
        Vector3 world;
        float distance = 0;
        if (!ray.HitPlane(*go.transform(), world, distance)) return;
        Vector3 local = go.transform()->InverseTransformPoint(world);
        if (!rt->rect().Contains({local.x, local.y})) return;
        // Left until last, since InsideMasks climbs the parents and need run only for objects
        // whose rectangle holds the point.
        if (!CanvasGroup::RaycastsReach(go) || !InsideMasks(go, ray)) return;
        Candidate c = proto;
        c.result.gameObject = Ref<GameObject>(&go);
        c.result.tag = go.tag;
        c.result.distance = distance;
        c.result.worldPosition = world;
        c.result.screenPosition = screenPoint;
        c.result.sortOrder = canvas.sortOrder;
        c.result.depth = myDepth;
        out.push_back(std::move(c));
    }
};

template <class H, class Fn>
void ExecuteChain(const std::vector<GameObject*>& chain, Fn&& call) {
    for (GameObject* o : chain) Execute<H>(o, call);
}
}  // namespace

EventSystem::EventSystem(Engine& engine) {
    Input& input = engine.GetSystem<Input>();
    // Most frames the pointer is away, and an enabled system has nothing to cast or send.
    input.AddFrameListener(kEventOrder, [this, &input] {
        // While disabled, Process runs on every frame to drop the press and the entered objects,
        // so that neither is left over when events are enabled again.
        if (!enabled || input.pointerInPlay()) Process();
    });
}

EventSystem& EventSystem::Current() {
    return Engine::Current().GetSystem<EventSystem>();
}

namespace {
// A nested canvas with ownSortOrder is cast as a tree of its own, so no walk from above would stop
// at a disabled canvas over it. This check does that instead.
bool AncestorCanvasesEnabled(const CastTree& casts, const CastTree::Tree& tree) {
    for (uint32_t i = tree.aboveBegin; i < tree.aboveEnd; ++i)
        if (!casts.above()[i]->enabled()) return false;
    return true;
}

// Every hit under the point, in the canvases' scene order.
void Gather(Vector2 screenPoint, CastTree& casts, std::vector<Candidate>& found) {
    const Transform::ReadOnlyPass reading;
    int depth = 0;
    int index = -1;  // among the canvases on active objects, in scene order
    for (const auto& entry : Engine::Current().Scenes().ComponentsOfType<Canvas>()) {
        if (!entry.object->activeInHierarchy()) continue;
        // Advanced before the filters below, so a canvas that is not cast still takes a number.
        ++index;
        Canvas& canvas = *entry.component;
        // Other nested canvases are left to the walk from above; casting them here too would give
        // their objects two hits.
        bool sorting = canvas.isRootCanvas() || canvas.ownSortOrder;
        if (!sorting || !canvas.isActiveAndEnabled()) continue;
        const CastTree::Tree tree = casts.Of(canvas);
        if (!AncestorCanvasesEnabled(casts, tree) || (tree.input && !tree.input->enabled())) continue;
        auto ray = CanvasRay::For(canvas.rootCanvas(), screenPoint);
        if (!ray) continue;
        Candidate proto;
        proto.overlay = canvas.IsOverlay();
        proto.canvasIndex = index;
        Vector3 plane;
        // Overlays keep distance 0, so they tie on that key. A canvas whose plane the line misses
        // goes behind those it meets at the same sort order, but its objects are still tested on
        // their own planes.
        if (!proto.overlay && !ray->HitPlane(*canvas.transform(), plane, proto.canvasDistance))
            proto.canvasDistance = std::numeric_limits<float>::infinity();
        Walk walk{*ray, screenPoint, canvas, proto, depth, found};
        walk.Visit(casts, tree);
    }
}

// Nearer the player: overlays, then higher sort orders, nearer canvases, later canvases, deeper objects.
bool Before(const Candidate& a, const Candidate& b) {
    // The first key that differs decides. An overlay with sort order 0 comes before a world canvas
    // with 50; two overlays with equal sort orders go by canvas index, so 3 comes before 1.
    if (a.overlay != b.overlay) return a.overlay;
    if (a.result.sortOrder != b.result.sortOrder) return a.result.sortOrder > b.result.sortOrder;
    if (a.canvasDistance != b.canvasDistance) return a.canvasDistance < b.canvasDistance;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.result.depth > b.result.depth;
}
}  // namespace

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    KeptList<Candidate, EventSystem> found;
    Gather(screenPoint, casts_, *found);
    std::stable_sort(found->begin(), found->end(), Before);
    std::vector<UiHit> out;
    out.reserve(found->size());
    for (auto& c : *found) out.push_back(std::move(c.result));
    return out;
}

std::optional<UiHit> EventSystem::RaycastNearest(Vector2 screenPoint) const {
    KeptList<Candidate, EventSystem> found;
    Gather(screenPoint, casts_, *found);
    // The first among equals, as the sorted list would have it first.
    const Candidate* best = nullptr;
    for (const Candidate& c : *found)
        if (!best || Before(c, *best)) best = &c;
    if (!best) return std::nullopt;
    return best->result;
}

bool EventSystem::IsPointerOverUIObject() const {
    // The frame's own cast answers for the pointer it was made at, as the pointer's handlers ask after it.
    const Vector2 at = Input::pointerPosition();
    // On a frame without a cast by Process the frame numbers differ, and a new cast is made below.
    if (castFrame_ == Time::frameCount() && castAt_ == at) return data_.currentHit.gameObject.TryGet() != nullptr;
    return RaycastNearest(at).has_value();
}

std::optional<Vector2> EventSystem::ScreenPointOf(const GameObject& element) const {
    auto* rt = element.GetComponent<RectTransform>();
    std::optional<Vector2> centre = rt ? rt->ScreenCenter() : std::nullopt;
    if (!centre) return std::nullopt;
    const auto hit = RaycastNearest(*centre);
    // A hit on a child, such as a label on a button, counts, since a press climbs from it through
    // its parents.
    if (!hit || !hit->gameObject->transform()->IsChildOf(element.transform())) return std::nullopt;
    return centre;
}

void EventSystem::Process() {
    if (!enabled) {
        data_ = PointerEventData{};
        entered_.clear();
        return;
    }
    bool down = Input::GetPointerDown();
    bool up = Input::GetPointerUp();
    // An idle pointer leaves data_ as it was, so pointer() still tells of the last touch.
    if (!down && !up && !Input::GetPointer()) return;
    // Only a cast needs the canvases where the screen and the cameras put them now; the screen's
    // reader places them itself.
    Canvas::UpdateAll();
    data_.position = Input::pointerPosition();
    data_.delta = Input::pointerDelta();
    data_.currentHit = RaycastNearest(data_.position).value_or(UiHit{});
    castFrame_ = Time::frameCount();
    castAt_ = data_.position;
    GameObject* over = data_.currentHit.gameObject.TryGet();
    // Hover goes before Press so that enter comes before down. On release it goes last, with null,
    // so that exit follows up, click and end drag; an object first reached on that frame gets no
    // enter.
    if (down) {
        Hover(over);
        Press(over);
    } else if (up) {
        Release(over);
        Hover(nullptr);
    } else {
        Hover(over);
        Drag();
    }
}

namespace {
// Tags without a definition, which give the three lists in Hover distinct types.
struct HoverChain;
struct HoverLeaving;
struct HoverComing;
}  // namespace

// Compares the chain from the hit object up to its root with entered_, the chain of the last call.
// When the pointer moves from one button to its sibling, the first gets exit and the second enter,
// while their shared parents hear nothing.
void EventSystem::Hover(GameObject* over) {
    // Asked on every frame the pointer touches: the lists keep their room.
    KeptList<GameObject*, HoverChain> chain;
    for (GameObject* o = over; o; o = o->parent()) chain->push_back(o);
    KeptList<GameObject*, HoverLeaving> leaving;
    for (auto& ref : entered_)
        if (GameObject* o = ref.TryGet(); o && std::find(chain->begin(), chain->end(), o) == chain->end())
            leaving->push_back(o);
    KeptList<GameObject*, HoverComing> coming;
    for (GameObject* o : *chain)
        if (std::find_if(entered_.begin(), entered_.end(), [o](auto& r) { return r.TryGet() == o; }) ==
            entered_.end())
            coming->push_back(o);
    // Replaced before any handler runs, so handlers find the new hover state already in place.
    entered_.clear();
    for (GameObject* o : *chain) entered_.emplace_back(o);
    data_.hoveredObject = Ref<GameObject>(over);
    ExecuteChain<PointerExitHandler>(*leaving, [this](PointerExitHandler& h) { h.OnPointerExit(data_); });
    ExecuteChain<PointerEnterHandler>(*coming, [this](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(GameObject* over) {
    data_.pressPosition = data_.position;
    data_.pressHit = data_.currentHit;
    data_.dragging = false;
    data_.clickPossible = true;
    GameObject* downTarget = HandlerOf<PointerDownHandler>(over);
    // A down handler takes the press even when a click handler lies nearer the hit. Release then
    // finds that nearer object as the click handler, not the pressed one, and sends no click.
    data_.pressedObject = Ref<GameObject>(downTarget ? downTarget : HandlerOf<PointerClickHandler>(over));
    data_.dragObject = Ref<GameObject>(HandlerOf<DragHandler>(over));
    Execute<PointerDownHandler>(downTarget, [this](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Drag() {
    GameObject* target = data_.dragObject.TryGet();
    if (!target || data_.delta == Vector2{}) return;
    if (!data_.dragging) {
        // Measured from the press, not summed over frames. With a threshold of 10, an offset of
        // (6, 7) is about 9.2 long and does nothing; (6, 8) is exactly 10 and begins the drag.
        if ((data_.position - data_.pressPosition).Magnitude() < static_cast<float>(dragThreshold)) return;
        data_.dragging = true;
        Execute<BeginDragHandler>(target, [this](BeginDragHandler& h) { h.OnBeginDrag(data_); });
        GameObject* press = data_.pressedObject.TryGet();
        // An object that takes both press and drag keeps its press, so it gets its up on release
        // and can still get a click after the drag.
        if (press && press != target) {
            Execute<PointerUpHandler>(press, [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.clickPossible = false;
            data_.pressedObject.Reset();
        }
    }
    // Looked up again, since the handlers just called may have destroyed the object. The frame
    // that begins the drag also sends its first OnDrag.
    if (GameObject* still = data_.dragObject.TryGet())
        Execute<DragHandler>(still, [this](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* over) {
    GameObject* press = data_.pressedObject.TryGet();
    Execute<PointerUpHandler>(press, [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
    // The click handler is sought after OnPointerUp has run, so a component disabled there gets no
    // click.
    if (press && data_.clickPossible && HandlerOf<PointerClickHandler>(over) == press)
        Execute<PointerClickHandler>(press, [this](PointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        Execute<EndDragHandler>(data_.dragObject.TryGet(), [this](EndDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared last, because the handlers above read these fields through data_.
    data_.pressedObject.Reset();
    data_.dragObject.Reset();
    data_.dragging = false;
    data_.clickPossible = false;
}

}  // namespace engine
