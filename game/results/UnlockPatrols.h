#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Opens the menu's patrol buttons once the seventh story chapter is done; until then they are locked.
// The first opening after the new tutorial shows a one-time message.
class UnlockPatrols : public MonoSingleton<UnlockPatrols> {
public:
    static constexpr int kUnlockingChapter = 7;

    engine::Ref<engine::GameObject> patrolLockedButtonObj;
    engine::Ref<engine::Button> patrolUnlockedButton;
    engine::Ref<engine::Button> clueCardPatrolButton;
    engine::Ref<engine::GameObject> patrolsUnlockedMessage;
    engine::Ref<engine::GameObject> patrolsGoldFlashObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("patrolLockedButtonObj", patrolLockedButtonObj);
        v("patrolUnlockedButton", patrolUnlockedButton);
        v("clueCardPatrolButton", clueCardPatrolButton);
        v("patrolsUnlockedMessage", patrolsUnlockedMessage);
        v("patrolsGoldFlashObj", patrolsGoldFlashObj);
    }

    void UnlockPatrol();
};

}  // namespace game
