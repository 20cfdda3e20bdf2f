#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The deck screen's first-time hints for a player who came through the tutorial: a welcome, and a
// word that a card is ready to be upgraded. Each is dismissed once, by its own control in the scene.
class FirstTimeDeckScreen : public MonoSingleton<FirstTimeDeckScreen> {
public:
    engine::Ref<engine::GameObject> deckScreenFirstTimeMessageObj;
    engine::Ref<engine::GameObject> deckScreenUpgradeMessageObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("deckScreenFirstTimeMessageObj", deckScreenFirstTimeMessageObj);
        v("deckScreenUpgradeMessageObj", deckScreenUpgradeMessageObj);
    }

    void OnEnable() override;
    void DisableDeckScreenFirstTimeMessage();
    // Called by the deck screen's card views whenever they style a card ready to be upgraded.
    void EnableDeckScreenUpgradeMessage();
    void DisableDeckScreenUpgradeMessage();
};

}  // namespace game
