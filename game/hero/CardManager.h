#pragma once
#include <memory>

#include "engine/input/BoxCollider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCard.h"

namespace game {

// One card slot of the fight's hand (main, support, interrogation, preview or trait): the card it
// shows. The deck manager fills it through StyleCard.
class CardManager : public engine::Behaviour {
public:
    int cardPosInHand = 0;                   // the slot's index in its hand
    engine::Ref<game::StyleCard> styleCard;  // the face
    std::shared_ptr<BaseCard> cardInstance;  // a shared CardDatabase record
    bool isDisabled = false;
    engine::Ref<engine::BoxCollider> cardCollider;  // off while no card may be played

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardPosInHand", cardPosInHand);
        v("styleCard", styleCard);
        v("cardInstance", cardInstance);
        v("isDisabled", isDisabled);
        v("cardCollider", cardCollider);
    }

    void StyleCard(const std::shared_ptr<BaseCard>& cardDetails);
};

}  // namespace game
