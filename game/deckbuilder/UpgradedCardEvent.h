#pragma once
#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "game/core/BaseCard.h"

namespace game {

// What the card-upgraded event carries: the table's own record, already raised.
struct UpgradedCardArgs {
    explicit UpgradedCardArgs(std::shared_ptr<BaseCard> card) : upgradedCard(std::move(card)) {}
    std::shared_ptr<BaseCard> upgradedCard;
};

// Raised by the upgrade screens after a level-up, before the save, so that every card view showing a
// card with that id redraws. A view removes its handler and adds it again when created, so that it
// stands in the list once, and removes it when destroyed.
class UpgradedCardEvent {
public:
    using Handlers = engine::Event<engine::Object*, const UpgradedCardArgs&>;
    static Handlers UpgradedCardTriggered;

    // Calls every handler in order with no sender.
    static void CardHasUpgraded(std::shared_ptr<BaseCard> upgradedCard);
};

}  // namespace game
