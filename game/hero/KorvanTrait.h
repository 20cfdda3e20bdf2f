#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The trait bar of the fight screen, charged by the cards the hero plays. Only what the hand reads and
// calls is here so far.
class KorvanTrait : public MonoSingleton<KorvanTrait> {
public:
    engine::Ref<engine::GameObject> traitBar;  // its local x scale is the fill, 0 to 1

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("traitBar", traitBar);
    }

    // The bar's fill, 0 to 1; 0 without a bar.
    float Fill() const;
    // Charges the bar with a played card.
    void UpdateTraitBar(std::shared_ptr<BaseCard> cardUsed);
};

}  // namespace game
