#pragma once
#include <memory>
#include <vector>

#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

class BoosterCardSlot;

// Fills the world-space booster slots with the player's spare action cards and boosters whenever the
// booster panel is shown.
class BoosterPanelManager : public MonoSingleton<BoosterPanelManager> {
public:
    std::vector<engine::Ref<BoosterCardSlot>> boosterCardSlots;
    std::vector<std::shared_ptr<BaseCard>> boosterCards;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("boosterCardSlots", boosterCardSlots);
    }

    void Awake() override;
    void OnEnable() override;
    void StyleTheBoosters();
};

}  // namespace game
