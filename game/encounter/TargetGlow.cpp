/*
 * Picks which of a perp's two glow sets applies at the moment and shows or tints it, passing over
 * a missing part.
 */
#include "game/encounter/TargetGlow.h"

#include "engine/platform/Preferences.h"
#include "game/combat/PerpManager.h"
#include "game/menus/NewTutorialManager.h"

namespace game {

namespace {

bool TutorialGlowInUse() {
    if (engine::Preferences::GetInt("Tutorial") != 0) return false;
    const NewTutorialManager* tutorial = NewTutorialManager::Instance();
    return tutorial &&
           (tutorial->progress == TutorialProgress::Part1 || tutorial->progress == TutorialProgress::Part2);
}

}  // namespace

// The result holds plain pointers resolved at this moment, so fetch it anew for each use: the
// perp's objects or the tutorial's progress may change later.
TargetGlow TargetGlow::InUse(const PerpManager& perp) {
    if (TutorialGlowInUse())
        return {perp.tutorialTargetingGlow.TryGet(), perp.tutorialTargetingGlowSprite.TryGet()};
    return {perp.targetingGlow.TryGet(), perp.targetingGlowSprite.TryGet()};
}

void TargetGlow::Show(bool show) const {
    if (object) object->SetActive(show);
}

void TargetGlow::SetColour(engine::Color colour) const {
    if (sprite) sprite->color = colour;
}

}  // namespace game
