/*
 * Folds the enabled groups on an object and its ancestors into one answer, a logical and for each
 * flag and a product for alpha; with no group in reach, everything is allowed and alpha is 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
// Calls fn for each group that affects the object, nearest first.
template <class Fn>
void ForEachGroup(const GameObject& go, Fn&& fn) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        bool stop = false;
        o->FindComponent<CanvasGroup>([&](CanvasGroup& g) {
            // A disabled group is skipped whole, so its independent flag does not end the climb.
            if (g.enabled()) {
                fn(g);
                stop = stop || g.independent;
            }
            return false;
        });
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::RaycastsReach(const GameObject& go) {
    bool reach = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { reach = reach && g.blocksRaycasts; });
    return reach;
}

bool CanvasGroup::InteractionAllowed(const GameObject& go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

}  // namespace engine
