#include "game/presentation/PerpTargetingHandler.h"

namespace game {

// No marker sets exist yet, so there is nothing to hide.
void PerpTargetingHandler::ResetTargets() {}

}  // namespace game
