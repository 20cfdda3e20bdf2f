#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

class GameObject;

// Settings for its object and everything below it: the alphas multiply, and one group that is not
// interactable or does not block rays decides for all below. A group with independent is not
// affected by the groups above it. Only enabled groups count.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool independent = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("independent", independent);
    }

    // Whether pointer rays may hit elements of the object.
    static bool RaycastsReach(const GameObject& go);
    static bool InteractionAllowed(const GameObject& go);
    static float EffectiveAlpha(const GameObject& go);
};

}  // namespace engine
