#pragma once
#include "game/core/MonoSingleton.h"

namespace game {

// The target markers shown on perps while a card is dragged.
class PerpTargetingHandler : public MonoSingleton<PerpTargetingHandler> {
public:
    // Hides every marker.
    void ResetTargets();
};

}  // namespace game
