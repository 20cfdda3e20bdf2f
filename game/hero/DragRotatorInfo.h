#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/hero/DragRotatorAxisInfo.h"

namespace game {

// The two axes' settings of a drag tilt.
class DragRotatorInfo : public engine::Behaviour {
public:
    engine::Ref<DragRotatorAxisInfo> pitchInfo;
    engine::Ref<DragRotatorAxisInfo> rollInfo;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("pitchInfo", pitchInfo);
        v("rollInfo", rollInfo);
    }
};

}  // namespace game
