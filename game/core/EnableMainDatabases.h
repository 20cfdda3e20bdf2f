#pragma once
#include "engine/object/GameObject.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Switches from the tutorial's databases to the main ones once the tutorial is done. The main database
// objects are inactive in their scene until then, so nothing finds them early.
class EnableMainDatabases : public MonoSingleton<EnableMainDatabases> {
public:
    engine::Ref<engine::GameObject> tutorialDatabases;
    engine::Ref<engine::GameObject> codeDatabase;
    engine::Ref<engine::GameObject> shopDatabase;
    engine::Ref<engine::GameObject> encounterDatabase;
    engine::Ref<engine::GameObject> commendationDatabase;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("tutorialDatabases", tutorialDatabases);
        v("codeDatabase", codeDatabase);
        v("shopDatabase", shopDatabase);
        v("encounterDatabase", encounterDatabase);
        v("commendationDatabase", commendationDatabase);
    }

    void Awake() override;
    void EnableDatabases();
};

}  // namespace game
