#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The first code alert's hints after the tutorial: its description, then how to interrogate.
class FirstTimePatrol : public MonoSingleton<FirstTimePatrol> {
public:
    engine::Ref<engine::GameObject> patrolDescriptionObj;
    engine::Ref<engine::GameObject> patrolInterrogateObj;
    engine::Ref<engine::GameObject> patrolInterrogateHowToObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("patrolDescriptionObj", patrolDescriptionObj);
        v("patrolInterrogateObj", patrolInterrogateObj);
        v("patrolInterrogateHowToObj", patrolInterrogateHowToObj);
    }

    void DisablePatrolDescriptionMessage();
    void DisablePatrolInterrogateMessage();
    void DisplayPatrolInterrogateHowToMessage();
    void DisablePatrolInterrogateHowToMessage();
};

}  // namespace game
