#pragma once
#include "game/deckbuilder/BoosterSlot.h"

namespace game {

// A world-space booster slot, filled by the booster panel; its plus and minus are colliders.
class BoosterCardSlot : public BoosterSlot {
public:
    std::shared_ptr<BaseCard> boosterDetails;

    template <class V>
    void Reflect(V& v) {
        BoosterSlot::Reflect(v);
        v("boosterDetails", boosterDetails);
    }

protected:
    std::shared_ptr<BaseCard>& Offered() override { return boosterDetails; }
    bool SoundsOnPlus() const override { return true; }
};

}  // namespace game
