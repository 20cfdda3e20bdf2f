/*
 * Draws a card face from world-space text meshes and sprites, and draws it again after an upgrade
 * of the card shown. The handler registered in Awake leads to StyleTheCard, which lets CardFace do
 * name, artwork and trim and then works from the returned pointer. A null card is a valid input
 * that blanks the uses text and hides the pips. A text reference that is not assigned gives a
 * warning and the rest is still drawn.
 */
#include "game/core/StyleCard.h"

#include "engine/object/GameObject.h"
#include "game/core/CardFace.h"

namespace game {

void StyleCard::Awake() {
    // Without the removal, a repeated Awake could leave two registrations and one upgrade would
    // draw the face twice.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &StyleCard::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(this, &StyleCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void StyleCard::OnDestroy() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &StyleCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void StyleCard::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                        const UpgradedCardArgs& e) {
    // By id: the face may show a copy, or a record the importer has since replaced.
    if (currentCardStyle && e.upgradedCard && currentCardStyle->id == e.upgradedCard->id)
        StyleTheCard(e.upgradedCard);
}

void StyleCard::ResetRarityIcons() {
    if (!rarityIcons) return;
    for (auto& icon : *rarityIcons) {
        // Single entries of the list may be unset; they are passed over.
        if (!icon) continue;
        icon->color = nonRareColour;
        icon->gameObject()->SetActive(true);
    }
}

void StyleCard::StyleTheCard(std::shared_ptr<BaseCard> cardDetails) {
    const CardFace::TrimColours colours{armorTrimColor,   damageTrimColor, healthTrimColor,
                                        specialTrimColor, disabledColor,   interrogationTrimColor};
    const BaseCard* card =
        CardFace::StyleNameArtAndTrim(currentCardStyle, std::move(cardDetails), cardName.TryGet(),
                                      cardArtwork.TryGet(), cardTrim.TryGet(), colours);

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
        } else if (card->cardType == CardType::Action || card->cardType == CardType::SpecialAction ||
                   card->cardType == CardType::Interrogation) {
            // When CardFace gives no text, the count is left untouched.
            if (auto text = CardFace::UsesText(*card)) usesCountText->text = *text;
        }
    } else {
        CardFace::Warning("No Uses/Quantity TextMesh assigned");
    }

    if (!rarityIcons || rarityIcons->empty()) {
        CardFace::Warning("You have not assigned the rarity icon objects");
    } else if (!card) {
        for (auto& icon : *rarityIcons)
            if (icon) icon->gameObject()->SetActive(false);
    } else {
        // Pips lit or hidden by an earlier card are put back first, since the loop below only ever
        // lights them.
        ResetRarityIcons();
        // Pips 0 to the rarity's value: one for Common, five for Legendary.
        const int lit = static_cast<int>(card->cardRarity);
        // A rarity value of 2 with five icons lights indexes 0, 1 and 2 and leaves 3 and 4 in
        // nonRareColour. The size check keeps a list shorter than the rarity from being overrun.
        for (int i = 0; i <= lit && i < static_cast<int>(rarityIcons->size()); ++i)
            if (auto& icon = (*rarityIcons)[static_cast<size_t>(i)]) icon->color = rareColour;
    }
}

}  // namespace game
