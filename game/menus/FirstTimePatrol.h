#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The first code alert's hints after the tutorial. Only the description panel is here so far.
class FirstTimePatrol : public MonoSingleton<FirstTimePatrol> {
public:
    engine::Ref<engine::GameObject> patrolDescriptionObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("patrolDescriptionObj", patrolDescriptionObj);
    }

    void DisablePatrolDescriptionMessage();
};

}  // namespace game
