/*
 * Turns perp card rows into cards with one CardLevel per level. Stage reads a row, checks it and
 * works out the numbers of all its levels without touching the database; ImportRecords then hands
 * the staged record to the lambda in Import, which finds or creates the card and fills it. Since
 * every check that can refuse a row sits in Stage, a refused row leaves its card as it was.
 */
#include "game/data/PerpCardImporter.h"

#include "engine/platform/Log.h"
#include "game/data/ImportRow.h"
#include "game/data/LevelFormulas.h"
#include "game/data/RecordImport.h"
#include "game/data/SecondaryEffectColumns.h"

namespace game {

namespace {

using MainEffectType = CardEffect::EffectType;

// An enum field that is none leaves the card's present value alone when applied. The apply step
// indexes values and secondaries with the same i, so secondaries must be at least as long as
// values.
struct StagedPerpCard {
    std::string cardName;
    std::optional<CardType> cardType;
    std::optional<WeaponName> equippedWeapon;
    int32_t unlocksAtLevel = 0, moveCost = 0, missChance = 0;
    std::optional<PerpTarget> target;
    std::optional<MainEffectType> mainEffectType;
    std::vector<int32_t> values;
    std::vector<std::vector<SecondaryEffects>> secondaries;
};

std::optional<StagedPerpCard> Stage(ImportRow& row, int32_t) {
    StagedPerpCard s;
    s.cardName = row.Text("Action Card Name");
    s.cardType = row.Word<CardType>("Card Type", false);
    if (const std::string* weapon = row.Cell("Weapon Name")) {
        // The word without spaces is only for the log; the staged value is read from the column
        // again.
        const std::string word = ImportRow::RemoveSpaces(*weapon);
        engine::Log::Info(word);
        s.equippedWeapon = row.Word<WeaponName>("Weapon Name", true);
    }
    s.unlocksAtLevel = row.Number("Unlocks at Level").value_or(0);
    s.moveCost = row.Number("Move Count").value_or(0);
    s.missChance = row.Number("Miss percentage").value_or(0);
    s.target = row.Word<PerpTarget>("Target", true);
    const std::optional<int32_t> minDamage = row.Number("Min Damage");
    const std::optional<int32_t> levelCount = row.Number("Level Count");
    s.mainEffectType = row.Word<MainEffectType>("Main Effect Type", false);
    // Read before the problem check below, because a bad column here also comes back as an empty
    // list and only the row's problems tell the two apart.
    const std::vector<SecondaryEffectColumns::Effect> effects = SecondaryEffectColumns::Read(row);
    if (!minDamage || !levelCount || row.HasProblems()) return std::nullopt;
    // Counts of 1 and 1000 pass, 0 and 1001 are refused, which also bounds the memory the level
    // lists take.
    if (*levelCount < 1 || *levelCount > PerpCardImporter::kMaxLevelCount) {
        row.Problem("a level count of " + std::to_string(*levelCount) + " is outside 1 to " +
                    std::to_string(PerpCardImporter::kMaxLevelCount));
        return std::nullopt;
    }
    std::optional<std::vector<int32_t>> values =
        LevelFormulas::PerpCardValues(*minDamage, s.moveCost, *levelCount);
    if (!values) {
        row.Problem("a level's damage does not fit a 32-bit number");
        return std::nullopt;
    }
    s.values = std::move(*values);
    // Without secondary effects this still gives one empty list per level, so the two lists stay
    // parallel.
    auto secondaries = SecondaryEffectColumns::ForLevels(effects, *levelCount, row);
    if (!secondaries) return std::nullopt;
    s.secondaries = std::move(*secondaries);
    return s;
}

}  // namespace

void PerpCardImporter::Import(const ParsedTable& table, PerpCardDatabase& database) {
    // A row without a main effect word takes the one from the last applied row that had one, so
    // row order matters. A refused row never reaches the lambda and does not change it.
    MainEffectType mainEffectType = MainEffectType::Damage;  // carried from row to row
    ImportRecords(table, kFileName, "Card ID", Stage, [&](int32_t id, const StagedPerpCard& s) {
        std::shared_ptr<BasePerpCard> card = database.FindByID(id);
        const bool isNew = !card;
        if (isNew) {
            engine::Log::Warning("No card with ID of : " + std::to_string(id));
            card = std::make_shared<BasePerpCard>();
            card->id = id;
        }
        card->cardName = s.cardName;
        if (s.cardType) card->cardType = *s.cardType;
        if (s.equippedWeapon) card->equippedWeapon = *s.equippedWeapon;
        card->unlocksAtLevel = s.unlocksAtLevel;
        card->moveCost = s.moveCost;
        card->missChance = s.missChance;
        if (s.target) card->target = *s.target;
        if (s.mainEffectType) mainEffectType = *s.mainEffectType;
        std::vector<std::shared_ptr<CardLevel>> levels;
        for (size_t i = 0; i < s.values.size(); ++i) {
            auto level = std::make_shared<CardLevel>();
            // Level names are text counted from 1: three values give "1", "2" and "3".
            level->level = std::to_string(i + 1);
            level->mainEffect->effectType = mainEffectType;
            level->mainEffect->effectValue = s.values[i];
            level->secondaryEffects = s.secondaries[i];
            levels.push_back(std::move(level));
        }
        // The list is replaced whole, so a table with fewer levels than before leaves no old ones
        // behind.
        card->level = std::move(levels);
        if (isNew) database.cards.push_back(card);
    });
}

}  // namespace game
