#pragma once
#include <memory>

#include "engine/input/Collider2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"

namespace game {

class InterrogationManager;

// One card face on a reel of the interrogation room's slot machine. Passing below the window it goes
// back to the top of its column; standing on its column's pay line it is that column's card.
class ChanceCard : public engine::Behaviour {
public:
    engine::Ref<InterrogationManager> manager;
    engine::Ref<engine::Collider2D> winningCollider;  // its column's pay line
    std::shared_ptr<BaseCard> card;                   // the card dealt to this face for the spin
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Image> artwork;

    // How far up a face goes from below the window: the length of its column's strip.
    static constexpr float kStripLength = 2800;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("manager", manager);
        v("winningCollider", winningCollider);
        v("cardName", cardName);
        v("artwork", artwork);
    }

    // Shows the card's name and artwork.
    void SetCard();
    void OnOverlapBegin2D(engine::Collider2D& other) override;
    void OnOverlapStay2D(engine::Collider2D& other) override;
};

}  // namespace game
