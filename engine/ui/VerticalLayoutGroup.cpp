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
    // The top of the next child, one child's height plus the spacing lower each time.
    float top = own ? own->rect().yMax() : 0.0f;
    for (RectTransform* rt : stacked) {
        const float height = rt->size().y;
        rt->transform()->localPosition.y = top - (1 - rt->pivot.y) * height;
        top -= height + spacing;
    }
}

}  // namespace engine
