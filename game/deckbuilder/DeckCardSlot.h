#pragma once
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCard.h"
#include "game/deckbuilder/DeckSlotView.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// One slot of the world-space deck builder's rows: the card it holds, its level and experience bar;
// a press released on it opens the card's upgrade screen.
class DeckCardSlot : public engine::Behaviour, public DeckSlotView {
public:
    int32_t slotId = 0;
    std::shared_ptr<BaseCard> slottedCard;
    engine::Ref<StyleCard> styleCard;
    engine::Ref<engine::GameObject> experienceBar;  // local x scale is the progress
    engine::Ref<engine::TextMesh> experienceText;   // the level

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("slotId", slotId);
        v("slottedCard", slottedCard);
        v("styleCard", styleCard);
        v("experienceBar", experienceBar);
        v("experienceText", experienceText);
    }

    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<BaseCard>& SlottedCard() const override { return slottedCard; }
    void SetSelectedCard(std::shared_ptr<BaseCard> card) override;
    void StyleCardSlot(std::shared_ptr<BaseCard> cardDetails);
    void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);
    void OnPointerReleased() override;

private:
    void StyleProgress(const BaseCard& card);
};

}  // namespace game
