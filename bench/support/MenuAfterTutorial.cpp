/*
 * Marks the tutorial done in in-memory preferences and registers the engine and game types before
 * it loads the two scenes, the second additively.
 */
#include "bench/support/MenuAfterTutorial.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"

namespace benchsupport {

MenuAfterTutorial::MenuAfterTutorial() {
    engine::Preferences::OpenInMemory();
    engine::Preferences::SetInt("Tutorial", 1);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine.Scenes().LoadScene("Data");
    engine.Scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
}

}  // namespace benchsupport
