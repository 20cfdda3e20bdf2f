#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace game {

// Hides the visible part of a collection view that has left the band its trigger is in.
class CardCollectionCulling : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> scaleOffset;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("scaleOffset", scaleOffset);
    }
    void OnOverlapBegin(engine::Collider& other) override;
};

}  // namespace game
