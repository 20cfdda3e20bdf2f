/*
 * Styles a canvas booster slot for a card: the artwork, then the trim by the card's main effect,
 * then whatever the base class styles. Without a card, or with one that has no levels, the trim
 * takes the disabled colour.
 */
#include "game/deckbuilder/UICardSlot.h"

#include "game/core/CardFace.h"

namespace game {

namespace {
using Effect = CardEffect::EffectType;
// The trim by the main effect; a kind not listed keeps its colour.
struct Trim {
    Effect effect;
    engine::Color StyleCard::*colour;
};
const Trim kTrims[] = {
    {Effect::Armour, &StyleCard::armorTrimColor},    {Effect::Damage, &StyleCard::damageTrimColor},
    {Effect::Dodge, &StyleCard::damageTrimColor},    {Effect::Health, &StyleCard::healthTrimColor},
    {Effect::Special, &StyleCard::specialTrimColor},
};
}  // namespace

void UICardSlot::StyleTheCard(std::shared_ptr<BaseCard> cardDetails) {
    const BaseCard* card = cardDetails.get();
    if (uiCardArtwork)
        uiCardArtwork->sprite = card ? card->artwork : "";
    else
        CardFace::Warning("No Artwork SpriteRenderer assigned");
    if (!uiCardTrim) {
        CardFace::Warning("No Card Trim SpriteRenderer assigned");
    } else if (!card || card->LevelCount() == 0) {
        uiCardTrim->color = disabledColor;
    } else if (const auto row = card->CurrentLevelRow(); row && row->mainEffect) {
        const Effect effect = row->mainEffect->effectType;
        // Courage is not in kTrims, so the loop below leaves this colour standing; on other card
        // types Courage keeps the trim as it was.
        if (effect == Effect::Courage && card->cardType == CardType::Interrogation)
            uiCardTrim->color = interrogationTrimColor;
        for (const Trim& t : kTrims)
            if (t.effect == effect) uiCardTrim->color = this->*(t.colour);
    }
    // Comes last because the move gives up cardDetails, which kept the raw pointer card valid
    // until here.
    BoosterSlot::StyleTheCard(std::move(cardDetails));
}

}  // namespace game
