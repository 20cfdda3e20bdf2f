#pragma once
#include "engine/object/Behaviour.h"

namespace game {

class UpgradePanel;

// The upgrade control of a world-space upgrade panel: a tap upgrades the panel's card.
class UpgradeButton : public engine::Behaviour {
public:
    engine::Ref<UpgradePanel> panel;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("panel", panel);
    }
    void OnPointerTapped() override;
};

}  // namespace game
