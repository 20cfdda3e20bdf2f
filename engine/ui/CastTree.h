#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasInput;
class GameObject;
class Graphic;
class RectTransform;

// The objects a UI cast walks under each canvas it casts on, in walk order (an object, then its
// children in sibling order), with the components the cast asks of them. Which objects and components
// exist, and in what order, changes only with the scenes' structure (ComponentIndex::Version), so the
// lists are kept until it changes; what changes from frame to frame (active flags, enabled flags, sort
// orders, the components' fields) is still read at each cast.
class CastTree {
public:
    struct Node {
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;  // the object's first canvas; none for the tree's root
        RectTransform* rect = nullptr;
        uint32_t graphicsBegin = 0, graphicsEnd = 0;  // in graphics()
        uint32_t end = 0;                             // past the object's last descendant, in nodes()
    };
    struct Tree {
        uint32_t begin = 0, end = 0;            // in nodes()
        uint32_t aboveBegin = 0, aboveEnd = 0;  // the canvases of the objects above the root, in above()
        CanvasInput* input = nullptr;           // the root object's first
    };

    // The tree under the canvas's object, itself first.
    Tree Of(const Canvas& canvas);
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    const std::vector<Canvas*>& above() const { return above_; }

private:
    void Add(GameObject& go, bool root);

    uint64_t version_ = ~uint64_t{0};
    std::vector<std::pair<const Canvas*, Tree>> trees_;
    std::vector<Node> nodes_;
    std::vector<Graphic*> graphics_;
    std::vector<Canvas*> above_;
};

}  // namespace engine
