/*
 * Draws one card on canvas widgets and draws it again when an upgrade event carries a card with
 * the same id. Awake and OnDestroy bracket the subscription, the handler filters by id, and
 * StyleTheCard does the drawing. CardFace handles name, artwork and trim first and gives back the
 * card pointer, possibly null, from which the move cost, effect value and uses texts are then
 * filled.
 */
#include "game/core/StyleCanvasCard.h"

#include "game/core/CardFace.h"

namespace game {

void StyleCanvasCard::Awake() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &StyleCanvasCard::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(this,
                                                 &StyleCanvasCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void StyleCanvasCard::OnDestroy() {
    // The event is static and holds this object's address, so the handler has to go before the
    // object does.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &StyleCanvasCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void StyleCanvasCard::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                              const UpgradedCardArgs& e) {
    // Two different objects with one id count as the same card; the event's object is the one
    // drawn from then on.
    if (currentCardStyle && e.upgradedCard && currentCardStyle->id == e.upgradedCard->id)
        StyleTheCard(e.upgradedCard);
}

void StyleCanvasCard::StyleTheCard(std::shared_ptr<BaseCard> cardDetails) {
    const CardFace::TrimColours colours{armorTrimColor,   damageTrimColor, healthTrimColor,
                                        specialTrimColor, disabledColor,   interrogationColor};
    const BaseCard* card =
        CardFace::StyleNameArtAndTrim(currentCardStyle, std::move(cardDetails), cardName.TryGet(),
                                      cardArtwork.TryGet(), cardTrim.TryGet(), colours);

    if (card && card->cardType == CardType::Trait && cardMoveCounter)
        cardMoveCounter->color = specialTrimColor;
    if (moveCostText)
        moveCostText->text = CardFace::MoveCostText(card);
    else
        CardFace::Warning("No Move Cost TextMesh assigned");

    if (cardEffectValueText) {
        if (auto text = CardFace::EffectValueText(card)) cardEffectValueText->text = *text;
    } else {
        CardFace::Warning("No Card Effect Value TextMesh assigned");
    }

    if (usesCountText) {
        if (!card) {
            usesCountText->text = "";
            if (usesCountObj) usesCountObj->SetActive(false);
        } else if (card->cardType == CardType::SpecialAction || card->cardType == CardType::Interrogation) {
            auto text = CardFace::UsesText(*card);
            // The counter object is shown exactly when CardFace has a text for the card, so no
            // empty counter appears.
            if (usesCountObj) usesCountObj->SetActive(text.has_value());
            if (text) usesCountText->text = *text;
        }
    } else {
        CardFace::Warning("No Uses/Quantity TextMesh assigned");
    }
}

}  // namespace game
