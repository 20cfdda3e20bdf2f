#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCanvasCard.h"
#include "game/deckbuilder/UIDeckCardSlot.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

class ScrollingCardCollection;

// One card of the deck screen's strip (and the proxy that follows the pointer): its face, level and
// in-deck marker; a tap opens its detail screen, a drag with little sideways movement lifts it and
// drops it on the slot under the pointer, a sideways drag scrolls the strip.
class CanvasCardCollectionCard : public engine::Behaviour,
                                 public engine::PointerDownHandler,
                                 public engine::PointerUpHandler,
                                 public engine::BeginDragHandler,
                                 public engine::DragHandler,
                                 public engine::EndDragHandler {
public:
    // A drag that begins with less sideways movement than this lifts the card; more scrolls the strip.
    static constexpr float kScrollThreshold = 10;

    engine::Ref<ScrollingCardCollection> scrollingCardCollection;
    std::shared_ptr<BaseCard> cardDetails;
    engine::Ref<StyleCanvasCard> styleCard;
    engine::Ref<engine::GameObject> status;  // shown while the card is in the preset in use
    engine::Ref<UIDeckCardSlot> cardToApply;
    engine::Ref<engine::GameObject> experienceBar;
    engine::Ref<engine::Text> experienceText;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::Animator> cardBounceAnim;  // "Shrink", "Enlarge", "Reset"
    engine::Ref<engine::Animator> cardAnimator;    // "State" 1 pulses an upgradable card
    bool inDeck = false;
    engine::Ref<engine::Animator> glintAnim;
    bool isSelected = false;
    engine::Vector3 cardMovement;
    float zOffset = 10;
    float zValue = 0;
    engine::Ref<engine::GameObject> selectedCard;
    engine::Coroutine routine;
    engine::Vector3 cardOriginPos;
    bool isActionCard = false;
    bool isSecondaryCard = false;
    bool isInterrogationCard = false;
    bool isTraitCard = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("scrollingCardCollection", scrollingCardCollection);
        v("cardDetails", cardDetails);
        v("styleCard", styleCard);
        v("status", status);
        v("experienceBar", experienceBar);
        v("experienceText", experienceText);
        v("quantityText", quantityText);
        v("cardBounceAnim", cardBounceAnim);
        v("cardAnimator", cardAnimator);
        v("glintAnim", glintAnim);
        v("zOffset", zOffset);
    }

    void Awake() override;
    void OnDestroy() override;
    // Each physics step: the place it returns to, the in-deck marker and the pulse.
    void FixedUpdate() override;

    void SetCard(std::shared_ptr<BaseCard> card);
    // The pick-up; refused for a card already in the preset.
    void SelectCard();
    void StartFollowRoutine();
    void FollowCardDropped();
    // The drop on the slot under the pointer.
    void ReleaseCard();
    void ClickCard();
    void DestroyThisCard();
    void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);
    void ShowFace(bool show);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::Routine CardFollowInput();
    void StyleProgress(bool mayHint);
    void MarkInDeck();
    void ClearTarget();
};

}  // namespace game
