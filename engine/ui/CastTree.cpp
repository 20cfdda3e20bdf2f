/*
 * Flattens the objects under a canvas into one array in walk order, so that a cast can step along
 * it, or past a whole branch, by index alone. Of hands out index ranges into lists that its trees
 * share, building a tree through the recursive Add when it is first asked for and dropping them
 * all once the structure's version moves.
 */
#include "engine/ui/CastTree.h"

#include "engine/object/ComponentIndex.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CastTree::Tree CastTree::Of(const Canvas& canvas) {
    if (version_ != ComponentIndex::Version()) {
        version_ = ComponentIndex::Version();
        trees_.clear();
        nodes_.clear();
        graphics_.clear();
        above_.clear();
    }
    for (const auto& [root, tree] : trees_)
        if (root == &canvas) return tree;
    Tree tree;
    tree.begin = static_cast<uint32_t>(nodes_.size());
    Add(*canvas.gameObject(), true);
    tree.end = static_cast<uint32_t>(nodes_.size());
    tree.aboveBegin = static_cast<uint32_t>(above_.size());
    for (const GameObject* o = canvas.gameObject()->parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* other = ComponentIndex::As<Canvas>(*c)) above_.push_back(other);
    tree.aboveEnd = static_cast<uint32_t>(above_.size());
    tree.input = canvas.GetComponent<CanvasInput>();
    trees_.emplace_back(&canvas, tree);
    return tree;
}

void CastTree::Add(GameObject& go, bool root) {
    const size_t index = nodes_.size();
    Node& node = nodes_.emplace_back();
    node.object = &go;
    node.graphicsBegin = static_cast<uint32_t>(graphics_.size());
    // One look at each component: the first canvas and rectangle, and every graphic.
    for (const auto& c : go.components()) {
        // The root's own canvas is left out, or a root with ownSortOrder would end its own walk at
        // once in Walk::Visit.
        if (!root && !node.canvas) node.canvas = ComponentIndex::As<Canvas>(*c);
        if (!node.rect) node.rect = ComponentIndex::As<RectTransform>(*c);
        if (auto* g = ComponentIndex::As<Graphic>(*c)) graphics_.push_back(g);
    }
    node.graphicsEnd = static_cast<uint32_t>(graphics_.size());
    for (const auto& child : go.children()) Add(*child, false);
    // Written by index, since the recursion may have grown nodes_ and left `node` dangling. A leaf
    // at index 4 gets end 5.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

}  // namespace engine
