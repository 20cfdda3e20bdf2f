#pragma once
#include "engine/object/Behaviour.h"

namespace game {

class BoosterCardSlot;

// A booster slot's plus or minus control: a tap on its collider.
class BoosterSelectionHandler : public engine::Behaviour {
public:
    engine::Ref<BoosterCardSlot> boosterCard;
    bool isIncrement = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("boosterCard", boosterCard);
        v("isIncrement", isIncrement);
    }
    void OnPointerTapped() override;
};

}  // namespace game
