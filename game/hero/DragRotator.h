#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/hero/DragRotatorInfo.h"

namespace game {

// Tilts its object while the object is moved and lets the tilt spring back: vertical motion about x,
// horizontal motion about y.
class DragRotator : public engine::Behaviour {
public:
    static constexpr float EPSILON = 0.0001f;  // smallest squared motion per frame that adds tilt
    static constexpr float SMOOTH_DAMP_SEC_FUDGE = 0.1f;

    engine::Ref<DragRotatorInfo> m_info;
    float pitchDeg = 0;
    float rollDeg = 0;
    float pitchVel = 0;
    float rollVel = 0;
    engine::Vector3 prevPos;
    engine::Vector3 originalAngles;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("m_info", m_info);
    }

    void Reset();
    void Awake() override;
    void Update() override;
};

}  // namespace game
