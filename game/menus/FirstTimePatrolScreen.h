#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The patrol board's first-time hint for a player who came through the tutorial: shown with the board
// until a first code alert is started (the city map then sets "FirstTimePatrolMessage" and hides it).
class FirstTimePatrolScreen : public MonoSingleton<FirstTimePatrolScreen> {
public:
    engine::Ref<engine::GameObject> firstTimePatrolObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("firstTimePatrolObj", firstTimePatrolObj);
    }

    void OnEnable() override;
    // The hint is still to follow: "IsFromNewTutorial" 1 and "FirstTimePatrolMessage" 0.
    static bool HintPending();
};

}  // namespace game
