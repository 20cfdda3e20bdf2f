#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Holds the interrogation's speech bubble, which the hero's next card removes.
class DestroySpeechBubble : public MonoSingleton<DestroySpeechBubble> {
public:
    engine::Ref<engine::GameObject> bubble;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("bubble", bubble);
    }

    void DestroySpeechBubbleObject();
};

}  // namespace game
