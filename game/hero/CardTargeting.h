#pragma once
#include <optional>

#include "engine/input/RayHit.h"
#include "engine/render/Camera.h"
#include "game/core/CardEffect.h"

namespace game {

// How a held or released card finds what it is aimed at: by main effect, through which camera, by a
// ray through the pointer. Shared by the card input and the card use.

// True for effects played on perps, false for those played on the hero; none for a value outside the
// enumeration.
std::optional<bool> AimedAtPerps(CardEffect::EffectType effect);
// The effects a drag-area card plays on its selection.
bool PlayedOnTheSelection(CardEffect::EffectType effect);
// The perp body camera while it is shown.
bool BodyCamShown();
// Perps are picked through the body camera while it is shown, else through the main camera.
engine::Camera* PerpPickCamera();
// The hero's head target is picked through the card camera.
engine::Camera* HeroPickCamera();
// The nearest hit of the camera's ray through the pointer, with no length limit; none without a camera.
std::optional<engine::RayHit> RayFromPointer(const engine::Camera* camera);

}  // namespace game
