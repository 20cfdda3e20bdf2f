#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The tutorial scene's hint objects, shown and hidden by the fight while the tutorial runs. Only the
// hints the hero's cards touch are here so far.
class TutorialDataSceneManager : public MonoSingleton<TutorialDataSceneManager> {
public:
    engine::Ref<engine::GameObject> useDodgeCardObj;
    engine::Ref<engine::GameObject> interrogationP2Obj;
    engine::Ref<engine::GameObject> interrogationObj;  // "tap the clue icon"
    engine::Ref<engine::GameObject> useSpecialCardObj;  // "use the trait" in the tutorial's last part

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("useDodgeCardObj", useDodgeCardObj);
        v("interrogationP2Obj", interrogationP2Obj);
        v("interrogationObj", interrogationObj);
        v("useSpecialCardObj", useSpecialCardObj);
    }
};

}  // namespace game
