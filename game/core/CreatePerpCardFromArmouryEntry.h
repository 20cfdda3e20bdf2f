#pragma once
#include <memory>

#include "engine/object/Behaviour.h"
#include "game/core/BaseArmoury.h"
#include "game/core/BasePerpCard.h"

namespace game {

// Authoring tool: when enabled with createCards set, turns the weapon cards of armoury entry armouryId
// into perp action cards appended to the perp-card table, once.
class CreatePerpCardFromArmouryEntry : public engine::Behaviour {
public:
    int armouryId = 0;
    bool createCards = false;
    std::shared_ptr<BasePerpCard> newPerpCard;
    std::shared_ptr<BaseArmoury> ba;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("armouryId", armouryId);
        v("createCards", createCards);
        v("newPerpCard", newPerpCard);
        v("ba", ba);
    }
    void OnEnable() override;
};

}  // namespace game
