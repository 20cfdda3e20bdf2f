#include "game/presentation/PerpCreator.h"

namespace game {

// The rig has no recoil animations to play yet; a hit shows none.
void PerpCreator::TriggerPerpRecoil(PerpManager& /*perp*/) {}

}  // namespace game
