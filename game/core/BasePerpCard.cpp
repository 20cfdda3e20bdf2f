/*
 * Orders perp cards by id and makes the private copy of a table card that a perp plays. The plain
 * fields are assigned one by one, while the level rows and their main effects are built as new
 * objects, because assigning the shared pointers would leave both cards pointing at the same rows.
 * A field added to the card or to its rows has to be added to SetUpCard as well, or copies will
 * not carry it.
 */
#include "game/core/BasePerpCard.h"

namespace game {

int BasePerpCard::CompareTo(const BasePerpCard* other) const {
    if (!other) return 1;
    return id < other->id ? -1 : id > other->id ? 1 : 0;
}

void BasePerpCard::SetUpCard(const BasePerpCard& source) {
    if (&source == this) return;
    id = source.id;
    cardName = source.cardName;
    cardType = source.cardType;
    unlocksAtLevel = source.unlocksAtLevel;
    equippedWeapon = source.equippedWeapon;
    weaponType = source.weaponType;
    isTech = source.isTech;
    moveCost = source.moveCost;
    missChance = source.missChance;

    // An absent list stays absent and an empty one stays empty, so the copy keeps that difference.
    if (!source.level) {
        level.reset();
    } else {
        std::vector<std::shared_ptr<CardLevel>> rows;
        rows.reserve(source.level->size());
        for (const auto& from : *source.level) {
            // A missing row keeps its place: rows are found by level - 1, so dropping one would
            // shift each later level down.
            if (!from) {
                rows.push_back(nullptr);
                continue;
            }
            auto row = std::make_shared<CardLevel>();
            row->level = from->level;
            if (from->mainEffect) {
                // The drag-damage arrays are copied too: a perp raising or weakening its copy's drag
                // damage must not change the table's card for every later perp.
                row->mainEffect = std::make_shared<CardEffect>(*from->mainEffect);
            }
            row->secondaryEffects = from->secondaryEffects;
            row->sellValue = from->sellValue;
            row->xpNeededForNextLevel = from->xpNeededForNextLevel;
            row->costNeededForNextLevel = from->costNeededForNextLevel;
            rows.push_back(std::move(row));
        }
        level = std::move(rows);
    }

    hasAttackUpFromSecondary = source.hasAttackUpFromSecondary;
    attackUpFromSecondaryAmount = source.attackUpFromSecondaryAmount;
    target = source.target;
    quantity = source.quantity;
}

}  // namespace game
