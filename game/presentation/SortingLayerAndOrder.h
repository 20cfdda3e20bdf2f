#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Gives its object's mesh renderer a sorting layer and order, when the scene is read.
class SortingLayerAndOrder : public engine::Behaviour {
public:
    std::string sortingLayer;
    int sortingOrder = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
    }

    void Awake() override;
};

}  // namespace game
