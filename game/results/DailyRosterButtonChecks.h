#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The marks on the menu while a daily task waits to be collected or the day's reward to be taken.
class DailyRosterButtonChecks : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goldenObj;
    engine::Ref<engine::GameObject> goldenDailyRosterKorvanMenuObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("goldenObj", goldenObj);
        v("goldenDailyRosterKorvanMenuObj", goldenDailyRosterKorvanMenuObj);
    }

    void LateUpdate() override;
};

}  // namespace game
