/*
 * Places one icon in the world over a perp and switches it on and off; hiding leaves the position
 * alone, so only a reset makes a later show start from the parent's origin.
 */
#include "game/presentation/PerpEndIcon.h"

#include "engine/object/GameObject.h"
#include "game/combat/PerpManager.h"

namespace game {

void PerpEndIcon::DisplayIcon(PerpManager& perp, float yOffset, float zOffset) {
    gameObject()->SetActive(true);
    transform()->SetPosition(perp.transform()->position() + engine::Vector3{0, yOffset, zOffset});
    assignedPerp = engine::Ref<PerpManager>(&perp);
}

void PerpEndIcon::ResetIcon() {
    transform()->localPosition = {0, 0, 0};
    gameObject()->SetActive(false);
}

void PerpEndIcon::HideIcon() {
    gameObject()->SetActive(false);
}

void PerpEndIcon::ShowIcon() {
    gameObject()->SetActive(true);
}

}  // namespace game
