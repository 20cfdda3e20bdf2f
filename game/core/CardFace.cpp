/*
 * Works out the strings and the trim colour a card face shows, leaving it to the caller to put
 * them on screen. A nullopt answer means keep what is already drawn, while an empty string blanks
 * it, so callers must not treat the two alike. The trim and the effect value take their effect
 * from the same row lookup, so both describe the same level. Warnings and errors pass through two
 * helpers that ask for the debug state on each call.
 */
#include "game/core/CardFace.h"

#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"

namespace game {

namespace {
// The pointer is borrowed from the row, so use it only while the card keeps that row. Null means
// either no current row or a row whose effect is missing.
const CardEffect* MainEffectToDraw(const BaseCard& card) {
    auto row = card.CurrentLevelRow();
    return row ? row->mainEffect.get() : nullptr;
}
}  // namespace

void CardFace::ReportLevelOutsideRows(const BaseCard* card) {
    if (!card) return;
    const int count = card->LevelCount();
    // Levels count from 1: with 3 rows, levels 1 to 3 pass, while 0 and 4 are reported. A card
    // with no rows is skipped, as it has no nearest level to show.
    if (count > 0 && (card->currentLevel < 1 || card->currentLevel > count))
        Warning("Card " + std::to_string(card->id) + " is at level " + std::to_string(card->currentLevel) +
                " of " + std::to_string(count) + "; the nearest level is shown");
}

void CardFace::Warning(std::string_view text) {
    if (DebugManager::GetDebugState()) engine::Log::Warning(text);
}

void CardFace::Error(std::string_view text) {
    if (DebugManager::GetDebugState()) engine::Log::Error(text);
}

std::optional<engine::Color> CardFace::TrimColour(const BaseCard* card, const TrimColours& colours) {
    if (!card || card->LevelCount() == 0) return colours.disabled;
    switch (card->cardType) {
        case CardType::Trait:
            return colours.special;
        case CardType::Interrogation:
            return colours.interrogation;
        case CardType::Action:
        case CardType::SpecialAction: {
            const CardEffect* effect = MainEffectToDraw(*card);
            if (!effect) return colours.disabled;  // a row without its effect: nothing to tell
            if (effect->effectType == CardEffect::EffectType::Armour) return colours.armour;
            if (effect->effectType == CardEffect::EffectType::Health) return colours.health;
            // Effect types other than armour and health all end up here.
            return colours.damage;
        }
        default:
            return std::nullopt;
    }
}

std::string CardFace::MoveCostText(const BaseCard* card) {
    if (!card) return "";
    return std::to_string(card->hasReducedMoveCost ? card->reducedMoveCost : card->moveCost);
}

std::optional<std::string> CardFace::EffectValueText(const BaseCard* card) {
    if (!card) return "";
    switch (card->cardType) {
        case CardType::Action:
        case CardType::SpecialAction:
        case CardType::Trait:
        case CardType::Interrogation: {
            // A missing list and an empty one both show "00" but log different errors, so they are
            // told apart before the row lookup, which would report either as a missing effect.
            if (!card->cardLevel) {
                Error("Card Level is null");
                return "00";
            }
            if (card->cardLevel->empty()) {
                Error("Card Level count is not greater than 0");
                return "00";
            }
            const CardEffect* effect = MainEffectToDraw(*card);
            if (!effect) {
                Error("Card " + std::to_string(card->id) + " has a level without its main effect");
                return "00";
            }
            return std::to_string(effect->effectValue);
        }
        case CardType::Booster:
            return "+" + std::to_string(card->boosterXp) + "xp";
        default:
            return std::nullopt;
    }
}

std::optional<std::string> CardFace::UsesText(const BaseCard& card) {
    switch (card.specialCardType) {
        case SpecialCardType::Use:
            // A negative count also shows as "0", so -1 never reaches the face.
            return card.numberOfUses > 0 ? std::to_string(card.numberOfUses) : "0";
        case SpecialCardType::Quantity:
            return card.quantityInInventory > 0 ? std::to_string(card.quantityInInventory) : "0";
        default:
            return std::nullopt;
    }
}

}  // namespace game
