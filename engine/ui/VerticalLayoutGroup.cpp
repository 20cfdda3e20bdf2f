#include "engine/ui/VerticalLayoutGroup.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/KeptList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    // Each child with its height in this object's size as it was when the height was worked out.
    KeptList<std::pair<RectTransform*, float>, VerticalLayoutGroup> stacked;
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) stacked->emplace_back(rt, 0.0f);
    }
    auto* own = GetComponent<RectTransform>();
    // The children's sizes follow this object's, worked out once rather than once for each child.
    Vector2 ownSize = own ? own->size() : Vector2{};
    const auto measure = [&] {
        for (auto& [rt, height] : *stacked) height = own ? rt->SizeIn(ownSize).y : rt->size().y;
    };
    measure();
    if (fitHeight && own) {
        float total = 0;
        for (const auto& [rt, height] : *stacked) total += height;
        if (!stacked->empty()) total += spacing * static_cast<float>(stacked->size() - 1);
        own->SetSize({ownSize.x, total});
        const Vector2 fitted = own->size();
        // A list that already had its height keeps its children's heights.
        if (!SameBits(fitted, ownSize)) {
            ownSize = fitted;
            measure();
        }
    }
    // The top of the next child, one child's height plus the spacing lower each time.
    float top = own ? own->rect().yMax() : 0.0f;
    for (const auto& [rt, height] : *stacked) {
        rt->transform()->localPosition.y = top - (1 - rt->pivot.y) * height;
        top -= height + spacing;
    }
}

}  // namespace engine
