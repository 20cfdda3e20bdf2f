/*
 * Tells the ModelManager to move the models when this object is enabled and to undo that when it
 * is disabled.
 */
#include "game/presentation/MoveModelOnEnable.h"

#include "engine/platform/Log.h"
#include "game/presentation/ModelManager.h"

namespace game {

void MoveModelOnEnable::OnEnable() {
    if (ModelManager* models = ModelManager::Instance())
        models->MoveModel(true);
    else
        engine::Log::Warning("MoveModelOnEnable: no ModelManager; the hero models stay where they are");
}

// A missing manager is passed over silently here, unlike in OnEnable.
void MoveModelOnEnable::OnDisable() {
    if (ModelManager* models = ModelManager::Instance()) models->MoveModel(false);
}

}  // namespace game
