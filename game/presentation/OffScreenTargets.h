#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// An arrow on a circle around the screen's centre that points at its object while the object is off
// the screen (screen-space objects, positions in pixels).
class OffScreenTargets : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> indicatorPrefab;
    float radius = 100;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> indicator;
    engine::Vector2 screen;
    engine::Vector3 dir;
    engine::Vector3 heading;
    engine::Vector3 direction;
    float angle = 0;
    float distance = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("indicatorPrefab", indicatorPrefab);
        v("radius", radius);
        v("indicator", indicator);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
