#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The gold marks on the menu while some commendation is met and not yet collected, listed or not.
class MissionsButtonChecks : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goldenObj;
    engine::Ref<engine::GameObject> goldenMissionsKorvanMenuObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("goldenObj", goldenObj);
        v("goldenMissionsKorvanMenuObj", goldenMissionsKorvanMenuObj);
    }

    void LateUpdate() override { CheckForGoldenObj(); }
    void CheckForGoldenObj();
};

}  // namespace game
