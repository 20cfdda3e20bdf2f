#include "game/deckbuilder/UpgradedCardEvent.h"

#include "engine/platform/Log.h"

namespace game {

UpgradedCardEvent::Handlers UpgradedCardEvent::UpgradedCardTriggered;

void UpgradedCardEvent::CardHasUpgraded(std::shared_ptr<BaseCard> upgradedCard) {
    // Every listener compares the card's id; without a card there is nothing to redraw.
    if (!upgradedCard) {
        engine::Log::Error("UpgradedCardEvent.CardHasUpgraded was given no card; no view is told");
        return;
    }
    const UpgradedCardArgs args(std::move(upgradedCard));
    UpgradedCardTriggered.Raise(nullptr, args);
}

}  // namespace game
