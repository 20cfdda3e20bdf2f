#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/KeptList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    KeptList<RectTransform*, VerticalLayoutGroup> stacked;
    for (auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) stacked->push_back(rt);
    }
    auto* own = GetComponent<RectTransform>();
    // The children's sizes follow this object's, worked out once rather than once for each child.
    Vector2 ownSize = own ? own->size() : Vector2{};
    const auto heightOf = [&](const RectTransform& rt) { return own ? rt.SizeIn(ownSize).y : rt.size().y; };
    if (fitHeight && own) {
        float total = 0;
        for (RectTransform* rt : *stacked) total += heightOf(*rt);
        if (!stacked->empty()) total += spacing * static_cast<float>(stacked->size() - 1);
        own->SetSize({ownSize.x, total});
        ownSize = own->size();
    }
    // The top of the next child, one child's height plus the spacing lower each time.
    float top = own ? own->rect().yMax() : 0.0f;
    for (RectTransform* rt : *stacked) {
        const float height = heightOf(*rt);
        rt->transform()->localPosition.y = top - (1 - rt->pivot.y) * height;
        top -= height + spacing;
    }
}

}  // namespace engine
