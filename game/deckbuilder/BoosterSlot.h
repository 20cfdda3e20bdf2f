#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCard.h"

namespace game {

// What the two booster slots share: a card offered as card experience (a booster, or an action card's
// spare copies), how many the player holds and how much one gives, and the plus and minus that add it
// to the world-space upgrade screen's pool or take it off. An upgrade made with the pool spends what
// the slot holds selected.
class BoosterSlot : public StyleCard {
public:
    engine::Ref<engine::GameObject> quantityCountObject;
    engine::Ref<engine::GameObject> incrementButton;
    engine::Ref<engine::GameObject> decrementButton;
    engine::Ref<engine::GameObject> selectionRoot;
    engine::Ref<engine::TextMesh> selectedCountText;
    int maxSelectionAmount = 0;
    int currentSelectedAmount = 0;

    template <class V>
    void Reflect(V& v) {
        StyleCard::Reflect(v);
        v("quantityCountObject", quantityCountObject);
        v("incrementButton", incrementButton);
        v("decrementButton", decrementButton);
        v("selectionRoot", selectionRoot);
        v("selectedCountText", selectedCountText);
        v("maxSelectionAmount", maxSelectionAmount);
        v("currentSelectedAmount", currentSelectedAmount);
    }

    // The face, then the quantity, the experience per copy and fresh selection controls. A selection
    // the slot held is put back, and its experience taken off the pool.
    void StyleTheCard(std::shared_ptr<BaseCard> cardDetails) override;
    void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e) override;
    void IncrementSelectionCount();
    void DecrementSelectionCount();
    // The selection goes back, its experience off the pool.
    void DropSelection();

protected:
    // The card offered: boosterDetails or uiCardDetails.
    virtual std::shared_ptr<BaseCard>& Offered() = 0;
    virtual bool SoundsOnPlus() const = 0;

private:
    void ShowCount();
};

}  // namespace game
