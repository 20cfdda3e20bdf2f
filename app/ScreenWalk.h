#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class ClipRect;
class Collider;
class Collider2D;
class Component;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

namespace app {

// The screen reader's walk of the loaded scenes: their active objects in load order, depth first, each
// with the components the reader asks of it. Which objects and components exist, and in what order,
// changes only with the scenes' structure (engine::ComponentIndex::Version), so what the walk found of
// them is kept until it changes: an object's components the first time it is walked, its children when
// it is first entered. What changes from one walk to the next (active and enabled flags, the components'
// fields) is still read at each. A part of the tree found to hold nothing the reader reads is passed by.
class ScreenWalk {
public:
    struct Collider {
        const engine::Component* component;
        const engine::Collider* solid;  // one of the two
        const engine::Collider2D* flat;
    };
    struct Node {
        engine::GameObject* object = nullptr;
        // The first of each type on the object.
        engine::RectTransform* rect = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::ClipRect* clip = nullptr;
        engine::Button* button = nullptr;
        engine::Text* text = nullptr;
        engine::TextMesh* textMesh = nullptr;
        engine::Image* image = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        bool described = false;  // a component the descriptions read
        uint32_t groupsBegin = 0, groupsEnd = 0;        // in groups()
        uint32_t collidersBegin = 0, collidersEnd = 0;  // in colliders()
        uint32_t pointersBegin = 0, pointersEnd = 0;    // the components taking the pointer, in pointers()

    private:
        friend class ScreenWalk;
        uint32_t children = 0;    // the first, once the object was entered; the rest follow it
        uint32_t childCount = 0;
        bool entered = false;
        bool read = false;   // the object has a component the reader reads
        bool quiet = false;  // neither it nor any object below it has one
    };

    // Calls visit(node, depth, place) for each active object, parents first (depth 0 for a scene's root
    // object), leaving out the objects below one for which it returns false. `place` counts the objects
    // visited: later ones are drawn over earlier ones. The node is good only during the call.
    template <class Visit>
    void Walk(Visit&& visit) {
        Refresh();
        int place = 0;
        for (uint32_t i = 0; i < roots_; ++i) Step(i, 0, place, visit);
    }

    const std::vector<engine::CanvasGroup*>& groups() const { return groups_; }
    const std::vector<Collider>& colliders() const { return colliders_; }
    const std::vector<const engine::Component*>& pointers() const { return pointers_; }

private:
    template <class Visit>
    void Step(uint32_t index, int depth, int& place, Visit& visit) {
        if (const Node& n = nodes_[index]; n.quiet || !n.object->activeInHierarchy() || !visit(n, depth, place++))
            return;
        const uint32_t first = Enter(index), end = first + nodes_[index].childCount;
        for (uint32_t child = first; child < end; ++child) Step(child, depth + 1, place, visit);
        Settle(index);
    }
    // Starts again from the scenes' roots when their structure has changed.
    void Refresh();
    void Add(engine::GameObject& go);
    // The first of the node's children, found when it is first entered.
    uint32_t Enter(uint32_t index) { return nodes_[index].entered ? nodes_[index].children : AddChildren(index); }
    uint32_t AddChildren(uint32_t index);
    // The node is quiet once it reads nothing and each of its children is known to be quiet.
    void Settle(uint32_t index);

    uint64_t version_ = ~uint64_t{0};
    uint32_t roots_ = 0;  // the first nodes
    std::vector<Node> nodes_;
    std::vector<engine::CanvasGroup*> groups_;
    std::vector<Collider> colliders_;
    std::vector<const engine::Component*> pointers_;
};

}  // namespace app
