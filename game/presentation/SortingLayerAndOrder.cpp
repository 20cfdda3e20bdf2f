#include "game/presentation/SortingLayerAndOrder.h"

#include "engine/object/GameObject.h"

namespace game {

// The authoring tools set it as the settings change; here the scene's settings are applied once read.
void SortingLayerAndOrder::Awake() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    if (!renderer) return;
    renderer->sortingLayerName = sortingLayer;
    renderer->sortingOrder = sortingOrder;
}

}  // namespace game
