#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/GrenadeTypes.h"

namespace game {

// Explosions in the environment for the hero's grenade and gas cards.
class EnvironmentGrenadeController : public MonoSingleton<EnvironmentGrenadeController> {
public:
    engine::Ref<engine::GameObject> fragGrenade;
    engine::Ref<engine::GameObject> chokeGrenade;
    engine::Ref<engine::GameObject> concussionGrenade;
    engine::Ref<engine::GameObject> flashBangGrenade;
    engine::Ref<engine::GameObject> empGrenade;
    float timeUntilOff = 1;  // seconds
    engine::Ref<engine::GameObject> activeGrenade;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("fragGrenade", fragGrenade);
        v("chokeGrenade", chokeGrenade);
        v("concussionGrenade", concussionGrenade);
        v("flashBangGrenade", flashBangGrenade);
        v("empGrenade", empGrenade);
        v("timeUntilOff", timeUntilOff);
    }

    // Shows the explosion with its sound; "TurnOffGrenade" is invoked timeUntilOff seconds later.
    void TurnOnGrenade(GrenadeTypes type);
    // Hides whatever explosion was shown last.
    void TurnOffGrenade();
};

}  // namespace game
