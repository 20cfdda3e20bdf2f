#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The glows of the charged melee cards on the first-person model, hidden at rest.
class ChargedEffectsManager : public MonoSingleton<ChargedEffectsManager> {
public:
    engine::Ref<engine::GameObject> taserFist;
    engine::Ref<engine::GameObject> fistOfKorvan;
    engine::Ref<engine::GameObject> nightstick;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("taserFist", taserFist);
        v("fistOfKorvan", fistOfKorvan);
        v("nightstick", nightstick);
    }

    void TaserFist();
    void FistOfKorvan();
    void ChargedBash();
    void DisableChargedEffects();
};

}  // namespace game
