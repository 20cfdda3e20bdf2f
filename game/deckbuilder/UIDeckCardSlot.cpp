/*
 * Shows one deck slot's card with its level and progress, and opens the card's detail screen on a
 * tap. SetSelectedCard stores a card and styles the whole slot; after an upgrade the event handler
 * redraws just the bar and labels. The bar's fill is also state: LateUpdate reads it back to
 * decide the pulse. The subscription to the upgrade event lasts from Awake to OnDestroy.
 */
#include "game/deckbuilder/UIDeckCardSlot.h"

#include <algorithm>

#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/menus/FirstTimeDeckScreen.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
void UpgradeHint() {
    if (FirstTimeDeckScreen* hints = FirstTimeDeckScreen::Instance()) hints->EnableDeckScreenUpgradeMessage();
}
}  // namespace

void UIDeckCardSlot::Awake() {
    // Removing first keeps a single subscription should Awake run more than once; a second one
    // would handle each upgrade twice.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &UIDeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(this,
                                                 &UIDeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
}

// The event outlives the slot, so a handler left in it would be called on a destroyed object.
void UIDeckCardSlot::OnDestroy() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &UIDeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
}

void UIDeckCardSlot::SetSelectedCard(std::shared_ptr<BaseCard> card) {
    slottedCard = std::move(card);
    StyleCardSlot(slottedCard);
}

void UIDeckCardSlot::StyleCardSlot(std::shared_ptr<BaseCard> cardDetails) {
    if (styleCard) styleCard->StyleTheCard(cardDetails);
    // An empty slot keeps what its bar and labels showed.
    if (!cardDetails) return;
    const BaseCard& card = *cardDetails;
    const CardProgress p = CardProgress::Of(card);
    const int hero = CardProgress::HeroLevel();
    // The top level is tested first, so a fully upgraded card does not ask for the upgrade hint,
    // whichever way it levels.
    if (p.atMax) {
        SetFill(experienceBar, 1);
        SetText(quantityText, "FULLY UPGRADED");
    } else if (CardProgress::LevelsWithExperience(card)) {
        float ratio = p.ExperienceRatio();
        // A card whose experience only meets the need fills the bar without the hint.
        if (ratio > 1) {
            UpgradeHint();
            ratio = 1;
        }
        SetFill(experienceBar, ratio);
        SetText(quantityText, p.ProgressText(card, hero));
    } else if (CardProgress::LevelsWithHero(card)) {
        // This kind has no part-filled bar: it is 1 when the card can rise with the hero's level
        // and 0 when it cannot.
        const bool canRise = p.BelowHero(hero);
        if (canRise) UpgradeHint();
        SetFill(experienceBar, canRise ? 1.0f : 0.0f);
        SetText(quantityText, p.ProgressText(card, hero));
    }
    SetText(experienceText, std::to_string(p.level));
}

void UIDeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                             const UpgradedCardArgs& e) {
    // Matched by id rather than by pointer, so another record of the same card counts too. The
    // values shown come from the slot's own card, not from the event's.
    if (!slottedCard || !e.upgradedCard || slottedCard->id != e.upgradedCard->id) return;
    const BaseCard& card = *slottedCard;
    const CardProgress p = CardProgress::Of(card);
    if (p.atMax) {
        SetFill(experienceBar, 1);
        SetText(quantityText, "FULLY UPGRADED");
    } else {
        // The bar follows experience for every kind until the slot is styled again.
        SetFill(experienceBar, std::min(1.0f, p.ExperienceRatio()));
        if (CardProgress::LevelsWithExperience(card) || CardProgress::LevelsWithHero(card))
            SetText(quantityText, p.ProgressText(card, CardProgress::HeroLevel()));
    }
    SetText(experienceText, std::to_string(p.level));
}

void UIDeckCardSlot::LateUpdate() {
    if (!cardAnimator) return;
    // The fill alone is not enough: an empty slot keeps its old bar, and a fully upgraded card has
    // a full one, yet neither may pulse.
    const bool pulse = slottedCard && FillOf(experienceBar) >= 1 && !CardProgress::Of(*slottedCard).atMax;
    cardAnimator->SetInteger("State", pulse ? 1 : 0);
}

void UIDeckCardSlot::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    mouseDownOverCard = true;
    Trigger(glintAnim, "Glint");
    Trigger(cardBounceAnim, "Shrink");
}

void UIDeckCardSlot::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Trigger(cardBounceAnim, "Enlarge");
    // Leaving the slot clears the flag, so a press that slides off plays Enlarge but opens
    // nothing. A tap on an empty slot still sounds, though TurnOnUpgradePanel then returns without
    // opening the screen.
    if (mouseDownOverCard) {
        if (UIUpgradeManager* screen = UIUpgradeManager::Instance()) screen->TurnOnUpgradePanel(slottedCard);
        PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    }
    mouseDownOverCard = false;
}

void UIDeckCardSlot::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    mouseDownOverCard = false;
}

}  // namespace game
