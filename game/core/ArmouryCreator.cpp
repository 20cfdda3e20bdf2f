/*
 * Shows an armoury entry's artwork on one of two preview sprites, chosen by its first weapon card;
 * entries without weapon cards change nothing.
 */
#include "game/core/ArmouryCreator.h"

#include <string>

#include "game/core/DebugManager.h"

namespace game {

void ArmouryCreator::GenerateItem(const BaseArmoury& itemDetails) {
    if (!itemDetails.weaponCards || itemDetails.weaponCards->empty()) return;
    const WeaponType type = itemDetails.weaponCards->front().weaponType;
    // Points at the chosen member reference, not its renderer, so one check below covers both
    // sprites.
    const engine::Ref<engine::SpriteRenderer>* target = nullptr;
    const char* which = "";
    if (type == WeaponType::Thrown) {
        target = &oneHanded;
        which = "one-handed";
    } else if (type == WeaponType::TwoHandedGun || type == WeaponType::TwoHandedSlashing ||
               type == WeaponType::TwoHandedStabbing) {
        target = &twoHanded;
        which = "two-handed";
    } else {
        return;
    }
    engine::SpriteRenderer* renderer = target->TryGet();
    if (!renderer) {
        DebugLog(std::string("No ") + which + " SpriteRenderer assigned");
        return;
    }
    // Makes a transparent sprite visible; the other sprite keeps what it showed.
    renderer->color.a = 1;
    renderer->sprite = itemDetails.artwork;
}

}  // namespace game
