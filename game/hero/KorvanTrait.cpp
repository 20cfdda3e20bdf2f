#include "game/hero/KorvanTrait.h"

namespace game {

float KorvanTrait::Fill() const {
    return traitBar ? traitBar->transform()->localScale.x : 0.0f;
}

// The charge and the firing of the trait are the trait bar's own work, still to come.
void KorvanTrait::UpdateTraitBar(std::shared_ptr<BaseCard> /*cardUsed*/) {}

}  // namespace game
