#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Switches on the games-services sign-in of this platform.
class OSServiceHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> googlePlayServices;  // holds GooglePlayServiceHandler

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("googlePlayServices", googlePlayServices);
    }

    void Awake() override;
};

}  // namespace game
