#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// One encounter's life around the fight. Reached through `instance`, which the component sets when
// it is created and clears when it is destroyed.
class Encounter : public engine::Behaviour {
public:
    static engine::Ref<Encounter> instance;

    bool isPlayingScenario = false;  // a story chapter rather than a code alert
    bool hasLost = false;            // the hero fell or the player gave up; the win test ignores the fight
    bool inInterrogation = false;
    engine::Ref<engine::GameObject> loseScreen;
    engine::Ref<engine::GameObject> tutorialLoseScreen;
    engine::Ref<engine::Text> turnCounterText;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("loseScreen", loseScreen);
        v("tutorialLoseScreen", tutorialLoseScreen);
        v("turnCounterText", turnCounterText);
    }

    void Awake() override;
    void OnDestroy() override;

    // The win test, after a perp leaves the fight and after every hero presentation.
    void CheckForEnd();
    void EncounterHasEnded();
};

}  // namespace game
