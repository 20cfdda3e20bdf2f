/*
 * Imports hero card rows in two phases, so that a card changes only after its whole row has been
 * read. Stage turns a row into a StagedCard without touching the database, and the callback in
 * Import copies it into a found or new card and builds fresh levels. Level values come from
 * LevelFormulas, secondary effects from SecondaryEffectColumns and upgrade needs from the cost
 * lists of the card's rarity. The main effect type and the lethal flag pass from row to row, so
 * the order of rows matters.
 */
#include "game/data/KorvanCardImporter.h"

#include "engine/platform/Log.h"
#include "game/data/ImportRow.h"
#include "game/data/LevelFormulas.h"
#include "game/data/RecordImport.h"
#include "game/data/SecondaryEffectColumns.h"

namespace game {

namespace {

using MainEffectType = CardEffect::EffectType;

// An empty optional means that the cell selected nothing: the card then keeps its own value,
// except that mainEffectType and isLethal fall back on what earlier rows set. values and
// secondaries are both indexed by level, so they need an entry for each level.
struct StagedCard {
    std::string cardName, cardDescription;
    std::optional<CardType> cardType;
    std::optional<CardRarity> cardRarity;
    std::optional<KorvanReadyStance> readyStance;
    std::optional<ModelAnimationState> modelAnimState;
    std::optional<WeaponSelectionState> weaponSelectionState;
    std::optional<AreaOfEffect> areaOfEffect;
    std::optional<bool> isProjectile;
    int32_t moveCost = 0;
    std::optional<MainEffectType> mainEffectType;
    CharacterCardType characterCardType = CharacterCardType::None;
    std::optional<bool> isLethal;
    size_t draggingTargets = 0;  // 0: no dragging damage
    std::vector<int32_t> values;
    std::vector<std::vector<SecondaryEffects>> secondaries;
};

// Returns a pointer into the handler's own lists, so it holds only as long as the handler does.
// amounts selects the card amounts, otherwise the credit costs are given; null means no handler or
// a rarity outside the five cases.
const std::vector<int32_t>* Requirements(const CardCostAndAmountHandler* costs, CardRarity rarity,
                                         bool amounts) {
    if (!costs) return nullptr;
    switch (rarity) {
        case CardRarity::Common:
            return amounts ? &costs->commonCardAmounts : &costs->commonCardCost;
        case CardRarity::Uncommon:
            return amounts ? &costs->uncommonCardAmounts : &costs->uncommonCardCost;
        case CardRarity::Rare:
            return amounts ? &costs->rareCardAmounts : &costs->rareCardCost;
        case CardRarity::Epic:
            return amounts ? &costs->epicCardAmounts : &costs->epicCardCost;
        case CardRarity::Legendary:
            return amounts ? &costs->legendaryCardAmounts : &costs->legendaryCardCost;
    }
    return nullptr;
}

// Entry w, or the last entry past the end; 0 without entries.
int32_t RequirementAt(const std::vector<int32_t>* list, size_t w) {
    if (!list || list->empty()) return 0;
    // With three entries and w = 5 the index is min(5, 2) = 2, the last one. The empty test must
    // come first, since size() - 1 would wrap round to a huge index.
    return (*list)[std::min(w, list->size() - 1)];
}

// Reads the cells before it gives up on a bad number, so that the row's problems are noted
// together and not one per import.
std::optional<StagedCard> Stage(ImportRow& row, int32_t) {
    engine::Log::Error(row.Text("Card ID"));
    StagedCard s;
    s.cardName = row.Text("Action Card Name");
    s.cardDescription = row.Text("Card Description");
    s.cardType = row.Word<CardType>("Card Type", true);
    s.cardRarity = row.Word<CardRarity>("Card Rarity", true);
    s.readyStance = row.Word<KorvanReadyStance>("Korvan Ready Stance", true);
    s.modelAnimState = row.Word<ModelAnimationState>("Model Animation State", true);
    s.weaponSelectionState = row.Word<WeaponSelectionState>("Weapon Selection State", true);
    s.areaOfEffect = row.Word<AreaOfEffect>("Area Of Effect", true);
    s.isProjectile = row.Flag("Is Projectile");
    s.moveCost = row.Number("Move Count").value_or(0);
    // Spaces are kept here, unlike in the other word columns, so "Damage " with a trailing space
    // selects nothing and is logged.
    s.mainEffectType = row.Word<MainEffectType>("Main Effect Type", false);
    // ImportWord is called directly and not through row.Word, so an unknown word gives None
    // without a log entry.
    if (const std::string* cell = row.Cell("Character Card Type"))
        s.characterCardType =
            ImportWord<CharacterCardType>(ImportRow::RemoveSpaces(*cell)).value_or(CharacterCardType::None);
    const std::optional<int32_t> minDamage = row.Number("Min Damage");
    const std::optional<int32_t> addPercent = row.Number("Damage Add per Level");
    const std::optional<int32_t> levelCount = row.Number("Level Count");
    s.isLethal = row.Flag("Is Lethal");
    const std::vector<std::string> dragging = row.List("Dragging Damage");
    // Only the number of entries counts, not what they say: "5-5-5" means three targets, and
    // Import gives each of them the level's own value.
    if (!ImportRow::IsEmptyList(dragging)) s.draggingTargets = dragging.size();
    const std::vector<SecondaryEffectColumns::Effect> effects = SecondaryEffectColumns::Read(row);
    // Number has already noted why a value is absent, so no further problem is added.
    if (!minDamage || !addPercent || !levelCount) return std::nullopt;
    // Checked before the level lists are built, so that a huge cell cannot make them grow without
    // limit.
    if (*levelCount < 1 || *levelCount > KorvanCardImporter::kMaxLevelCount) {
        row.Problem("a level count of " + std::to_string(*levelCount) + " is outside 1 to " +
                    std::to_string(KorvanCardImporter::kMaxLevelCount));
        return std::nullopt;
    }
    std::optional<std::vector<int32_t>> values =
        LevelFormulas::KorvanCardValues(*minDamage, *addPercent, *levelCount);
    if (!values) {
        row.Problem("a level's damage does not fit a 32-bit number");
        return std::nullopt;
    }
    s.values = std::move(*values);
    auto secondaries = SecondaryEffectColumns::ForLevels(effects, *levelCount, row);
    if (!secondaries) return std::nullopt;
    s.secondaries = std::move(*secondaries);
    return s;
}

}  // namespace

void KorvanCardImporter::Import(const ParsedTable& table, CardDatabase& database,
                                const CardCostAndAmountHandler* costs) {
    // Carried from one imported row to the next, changed only by a recognised cell.
    MainEffectType mainEffectType = MainEffectType::Damage;
    // A row with "True" followed by a row with an empty cell makes both cards lethal.
    bool isLethal = false;
    ImportRecords(table, kFileName, "Card ID", Stage, [&](int32_t id, const StagedCard& s) {
        std::shared_ptr<BaseCard> card = database.FindByID(id);
        const bool isNew = !card;
        if (isNew) {
            engine::Log::Warning("No card with ID of : " + std::to_string(id));
            card = std::make_shared<BaseCard>();
            card->id = id;
        }
        card->cardName = s.cardName;
        card->cardDescription = s.cardDescription;
        if (s.cardType) card->cardType = *s.cardType;
        if (s.cardRarity) card->cardRarity = *s.cardRarity;
        if (s.readyStance) card->korvanReadyStance = *s.readyStance;
        if (s.modelAnimState) card->modelAnimState = *s.modelAnimState;
        if (s.weaponSelectionState) card->weaponSelectionState = *s.weaponSelectionState;
        if (s.areaOfEffect) card->areaOfEffect = *s.areaOfEffect;
        if (s.isProjectile) card->isProjectile = *s.isProjectile;
        card->moveCost = s.moveCost;
        if (s.mainEffectType) mainEffectType = *s.mainEffectType;
        if (s.isLethal) isLethal = *s.isLethal;

        // Looked up after the rarity has been applied, so a new rarity brings its own lists; a row
        // without one uses the rarity the card already has.
        const std::vector<int32_t>* amounts = Requirements(costs, card->cardRarity, true);
        const std::vector<int32_t>* credits = Requirements(costs, card->cardRarity, false);
        std::vector<std::shared_ptr<CardLevel>> levels;
        for (size_t w = 0; w < s.values.size(); ++w) {
            auto level = std::make_shared<CardLevel>();
            level->level = std::to_string(w + 1);
            level->mainEffect->effectType = mainEffectType;
            level->mainEffect->isLethal = isLethal;
            level->mainEffect->characterCardType = s.characterCardType;
            level->mainEffect->effectValue = s.values[w];
            // Three targets at a level value of 12 store {12, 12, 12}; without targets the field
            // keeps its default.
            if (s.draggingTargets > 0)
                level->mainEffect->draggingDamage = std::vector<int32_t>(s.draggingTargets, s.values[w]);
            level->secondaryEffects = s.secondaries[w];
            level->sellValue = 0;
            level->xpNeededForNextLevel = RequirementAt(amounts, w);
            level->costNeededForNextLevel = RequirementAt(credits, w);
            levels.push_back(std::move(level));
        }
        // The old levels are replaced as a whole, and only once the new list is complete.
        card->cardLevel = std::move(levels);
        // A found card is already in the database, so only a new one is appended, after it has
        // been filled.
        if (isNew) database.cards.push_back(card);
    });
}

}  // namespace game
