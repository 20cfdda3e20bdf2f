#pragma once
// What the world and canvas card faces draw alike.
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Math.h"
#include "game/core/BaseCard.h"

namespace game {

struct CardFace {
    struct TrimColours {
        engine::Color armour, damage, health, special, disabled, interrogation;
    };

    // The trim for the card (none drawn: disabled); nullopt when its type leaves the trim as it is.
    static std::optional<engine::Color> TrimColour(const BaseCard* card, const TrimColours& colours);
    // The discounted cost while a discount is in force, even a larger one; "" without a card.
    static std::string MoveCostText(const BaseCard* card);
    // The current row's value, "+<n>xp" for boosters, "" without a card; nullopt when the card's type
    // leaves the text as it is.
    static std::optional<std::string> EffectValueText(const BaseCard* card);
    // Uses left for Use cards, copies for Quantity cards, "0" when none are left; nullopt for another
    // kind of limit.
    static std::optional<std::string> UsesText(const BaseCard& card);

    // A level outside the rows (an old save, a table that has since lost rows) draws the nearest row;
    // this says so.
    static void ReportLevelOutsideRows(const BaseCard* card);

    // Warnings and errors of the faces, written only while debug logging is on.
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // The first steps both faces take with their own kinds of text and picture: remember the card, then
    // its name, artwork and trim.
    template <class NameText, class Picture>
    static const BaseCard* StyleNameArtAndTrim(std::shared_ptr<BaseCard>& current,
                                               std::shared_ptr<BaseCard> card, NameText* name,
                                               Picture* artwork, Picture* trim, const TrimColours& colours) {
        current = std::move(card);
        const BaseCard* c = current.get();
        ReportLevelOutsideRows(c);
        if (name)
            name->text = c ? c->cardName : "";
        else
            Warning("No Card Name TextMesh assigned");
        if (artwork)
            artwork->sprite = c ? c->artwork : "";
        else
            Warning("No Artwork SpriteRenderer assigned");
        if (trim) {
            if (auto colour = TrimColour(c, colours)) trim->color = *colour;
        } else {
            Warning("No Card Trim SpriteRenderer assigned");
        }
        return c;
    }
};

}  // namespace game
