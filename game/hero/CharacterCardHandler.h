#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/CardEnums.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The short picture ("cel") shown for a second over its own camera when a character card with an
// animation of its own hits a perp.
class CharacterCardHandler : public MonoSingleton<CharacterCardHandler> {
public:
    engine::Ref<engine::GameObject> characterCardCamera;
    engine::Ref<engine::GameObject> characterCelObject;
    engine::Ref<engine::GameObject> vessaryAnimation;
    engine::Ref<engine::GameObject> grallokAnimation;
    engine::Coroutine celRoutine;  // the cel on show; none when no cel is shown

    static constexpr float kCelSeconds = 1;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("characterCardCamera", characterCardCamera);
        v("characterCelObject", characterCelObject);
        v("vessaryAnimation", vessaryAnimation);
        v("grallokAnimation", grallokAnimation);
    }

    // Only the two character cards with an animation show a cel.
    void TriggerCharacterCardAnimation(CharacterCardType characterCardType);
    void ShowVessaryAnimation();
    void ShowGrallokAnimation();
    void OpenCharacterCel();
    void CloseCharacterCel();

private:
    // The animation joins the cel on show, or opens one.
    void ShowAnimation(const engine::Ref<engine::GameObject>& animation);
    engine::Routine CelRoutine();
};

}  // namespace game
