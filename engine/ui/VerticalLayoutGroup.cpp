#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    std::vector<RectTransform*> stacked;
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) stacked.push_back(rt);
    }
    auto* own = GetComponent<RectTransform>();
    if (fitHeight && own) {
        float total = 0;
        for (RectTransform* rt : stacked) total += rt->size().y;
        if (!stacked.empty()) total += spacing * static_cast<float>(stacked.size() - 1);
        own->SetSize({own->size().x, total});
    }
    const Rect bounds = own ? own->rect() : Rect{};
    // The edge the stack starts from, moving one child's height plus the spacing at a time.
    float edge = reverseArrangement ? bounds.yMin() : bounds.yMax();
    for (RectTransform* rt : stacked) {
        const float height = rt->size().y;
        Vector3& local = rt->transform()->localPosition;
        if (reverseArrangement) {
            local.y = edge + rt->pivot.y * height;
            edge += height + spacing;
        } else {
            local.y = edge - (1 - rt->pivot.y) * height;
            edge -= height + spacing;
        }
    }
}

}  // namespace engine
