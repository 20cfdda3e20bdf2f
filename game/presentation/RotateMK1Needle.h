#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The needle on the Mk1 sidearm's dial: it eases toward the marker of the card's shot setting.
class RotateMK1Needle : public MonoSingleton<RotateMK1Needle> {
public:
    engine::Ref<engine::Transform> to;  // the marker it turns toward
    float speed = 0.1f;
    engine::Ref<engine::Transform> shot1;
    engine::Ref<engine::Transform> shot2;
    engine::Ref<engine::Transform> shot3;
    engine::Ref<engine::Transform> shot4;
    engine::Ref<engine::Transform> shot5;
    engine::Ref<engine::Transform> shot6;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("speed", speed);
        v("shot1", shot1);
        v("shot2", shot2);
        v("shot3", shot3);
        v("shot4", shot4);
        v("shot5", shot5);
        v("shot6", shot6);
    }

    // Settings 1 to 6 turn the needle toward their marker; any other does nothing.
    void PellatorMK1NeedleRotation(int index);
    void Update() override;
};

}  // namespace game
