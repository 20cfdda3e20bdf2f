#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The first patrol's guide after the tutorial: what a patrol is, then how to interrogate an arrested
// perp. Each operation shows or hides one panel; its callers act only while "IsFromNewTutorial" is 1
// and "HasDoneNewPatrolTutorial" is 0 (ShowsGuide).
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

    // The guide of a player who came through the tutorial and has not finished it: the one there is,
    // else none.
    static FirstTimePatrol* ShowsGuide();

    void DisplayPatrolDescriptionMessage();
    void DisablePatrolDescriptionMessage();
    void DisplayPatrolInterrogateMessage();
    void DisablePatrolInterrogateMessage();
    void DisplayPatrolInterrogateHowToMessage();
    void DisablePatrolInterrogateHowToMessage();
};

}  // namespace game
