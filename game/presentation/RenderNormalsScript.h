#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// A developer aid: every vertex normal of its object's mesh drawn as a line in the authoring view.
class RenderNormalsScript : public engine::Behaviour {
public:
    float normalLength = 0.2f;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("normalLength", normalLength);
    }

    void Update() override;
};

}  // namespace game
