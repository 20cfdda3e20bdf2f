#include "game/core/EnableMainDatabases.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace game {

void EnableMainDatabases::Awake() {
    if (engine::Preferences::GetInt("Tutorial") == 1) EnableDatabases();
}

void EnableMainDatabases::EnableDatabases() {
    if (tutorialDatabases) {
        // Destroying waits for the end of the frame; hidden now, the tutorial's tables are not found by a
        // search made in between, which must find the main ones.
        tutorialDatabases->SetActive(false);
        engine::Destroy(tutorialDatabases.Get());
    }
    for (auto* db : {&codeDatabase, &shopDatabase, &encounterDatabase, &commendationDatabase})
        if (*db) (*db)->SetActive(true);
}

}  // namespace game
