#include "game/presentation/PerpCreator.h"

#include "engine/platform/Random.h"

namespace game {

// The rig's look is not dressed yet: it shows its template's attachments.
void PerpCreator::CustomizePerp(int /*perpCustomId*/, PerpPose /*perpPose*/, PerpType /*perpType*/) {}

void PerpCreator::CustomizePerpWeapon(const std::vector<CustomWeapon>& /*customWeapon*/,
                                      int /*perpCustomId*/) {}

void PerpCreator::GeneratePerp(const std::shared_ptr<BasePerp>& /*perpDetails*/, Gender /*gender*/,
                               const std::shared_ptr<BaseArmoury>& /*itemDetails*/,
                               int /*genericClothingCount*/) {
    if (!perpSkeleAnim) return;
    if (auto current = perpSkeleAnim->state().GetCurrent(0))
        current->SetTrackTime(engine::Random::Range(0.0f, current->duration()));
}

void PerpCreator::ChangePerpAnimation(const std::string& animation, bool loop) {
    if (!perpSkeleAnim) return;
    perpSkeleAnim->state().SetAnimation(0, animation, loop);
    perpSkeleAnim->state().Update(0);
}

void PerpCreator::AddPerpAnimation(const std::string& animation, bool loop) {
    if (perpSkeleAnim) perpSkeleAnim->state().AddAnimation(0, animation, loop, 0);
}

// The rig has no recoil animations to play yet; a hit shows none.
void PerpCreator::TriggerPerpRecoil(PerpManager& /*perp*/) {}

}  // namespace game
