#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCanvasCard.h"
#include "game/deckbuilder/DeckSlotView.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// One slot of the deck screen: the card it holds, its level and progress, the pulse of a card that can
// be upgraded, and the tap that opens the card's detail screen.
class UIDeckCardSlot : public engine::Behaviour,
                       public DeckSlotView,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerExitHandler {
public:
    int slotId = 0;  // its index in its group, and the list entry it stands for
    std::shared_ptr<BaseCard> slottedCard;
    engine::Ref<StyleCanvasCard> styleCard;
    engine::Ref<engine::GameObject> experienceBar;  // local x scale is the fill
    engine::Ref<engine::Text> experienceText;       // the level
    engine::Ref<engine::Text> quantityText;         // the progress
    engine::Ref<engine::Animator> cardAnimator;     // "State" 1 pulses an upgradable card
    engine::Ref<engine::Animator> cardBounceAnim;   // "Shrink" pressed, "Enlarge" released
    engine::Ref<engine::Animator> glintAnim;
    bool mouseDownOverCard = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("slotId", slotId);
        v("slottedCard", slottedCard);
        v("styleCard", styleCard);
        v("experienceBar", experienceBar);
        v("experienceText", experienceText);
        v("quantityText", quantityText);
        v("cardAnimator", cardAnimator);
        v("cardBounceAnim", cardBounceAnim);
        v("glintAnim", glintAnim);
        v("mouseDownOverCard", mouseDownOverCard);
    }

    void Awake() override;
    void OnDestroy() override;
    // The pulse, after the frame's other handlers.
    void LateUpdate() override;

    const std::shared_ptr<BaseCard>& SlottedCard() const override { return slottedCard; }
    void SetSelectedCard(std::shared_ptr<BaseCard> card) override;
    // Face, bar and labels of the card just put in the slot.
    void StyleCardSlot(std::shared_ptr<BaseCard> cardDetails);
    // Bar and labels again when the card with this slot's card's id levelled up; the face redraws itself.
    void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace game
