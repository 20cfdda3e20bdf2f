// The hero card table's import: columns onto the card table's own records, levels rebuilt from the
// row's numbers and the cost arrays, carried values, and rows refused whole.
#include "game/data/KorvanCardImporter.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/game/data/DataWorld.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testsupport::Cells;
using testsupport::DataFile;
using testsupport::kKorvanCardColumns;
using testsupport::KorvanCardRow;
using EffectKind = CardEffect::EffectType;

// The test framework builds a new fixture for each test, so tables and captured messages start
// empty every time. The log is declared after the world and so begins capturing once the world is
// built.
struct KorvanCardImport : ::testing::Test {
    testsupport::DataWorld world;
    LogCapture log;

    // Rows take the full path through file text and the CSV reader, so quoting and spaces are
    // tested along with the importer. Calling it again imports into the same tables.
    void Import(const std::vector<Cells>& rows) {
        KorvanCardImporter::Import(CSVReader::Read(DataFile(kKorvanCardColumns, rows)), *world.cards,
                                   world.costs);
    }
    // Returns the main effect value of each level in order. The card must exist and have its
    // levels built, since neither is checked before use.
    std::vector<int32_t> Values(int id) const {
        std::vector<int32_t> values;
        for (const auto& level : *world.cards->FindByID(id)->cardLevel)
            values.push_back(level->mainEffect->effectValue);
        return values;
    }
};

TEST_F(KorvanCardImport, EveryColumnReachesItsFieldAndTheLevelsAreBuiltFromTheRow) {
    const auto card = world.Card(5);
    // The values differ from the row helper's defaults wherever the column is meant to be seen
    // arriving. The description carries its own quotes because of the comma, and words such as
    // "Hand Gun" and " Special Action " match only after their spaces are removed.
    Import({KorvanCardRow(5, {{"Action Card Name", "Cross"},
                              {"Card Description", "\"Left, then right.\""},
                              {"Card Type", " Special Action "},
                              {"Card Rarity", "Common"},
                              {"Korvan Ready Stance", "Hand Gun"},
                              {"Model Animation State", "Anim3"},
                              {"Weapon Selection State", "ThirdSetting"},
                              {"Area Of Effect", "Drag"},
                              {"Is Projectile", "True"},
                              {"Move Count", "4"},
                              {"Main Effect Type", "PsiDamage"},
                              {"Character Card Type", "Judge Hollin"},
                              {"Min Damage", "10"},
                              {"Damage Add per Level", "10"},
                              {"Level Count", "5"},
                              {"Is Lethal", "False"},
                              {"Dragging Damage", "9-9-9"},
                              {"Secondary Effect", "Bleed"},
                              {"Secondary Effect Min Percentage", "10"},
                              {"Secondary Effect Percentage per Level", "5"},
                              {"Secondary Min Damage", "2"},
                              {"Secondary Damage Per Level", "1"},
                              {"Secondary Min Turn Effect Count", "3"},
                              {"Secondary Turn Per Level", "0"}})});
    ASSERT_EQ(world.cards->cards.size(), 1u);
    EXPECT_EQ(world.cards->FindByID(5), card) << "changed in place";
    EXPECT_EQ(card->cardName, "Cross");
    EXPECT_EQ(card->cardDescription, "Left, then right.");
    EXPECT_EQ(card->cardType, CardType::SpecialAction);
    EXPECT_EQ(card->korvanReadyStance, KorvanReadyStance::HandGun);
    EXPECT_EQ(card->modelAnimState, ModelAnimationState::Anim3);
    EXPECT_EQ(card->weaponSelectionState, WeaponSelectionState::ThirdSetting);
    EXPECT_EQ(card->areaOfEffect, AreaOfEffect::Drag);
    EXPECT_TRUE(card->isProjectile);
    EXPECT_EQ(card->moveCost, 4);
    // Each step adds 10 percent of the level before, rounded: 10 gains 1.0, 11 gains 1.1, 12 gains
    // 1.2 and 13 gains 1.3, so every step adds 1.
    EXPECT_EQ(Values(5), (std::vector<int32_t>{10, 11, 12, 13, 14}));
    const auto& levels = *card->cardLevel;
    for (size_t w = 0; w < levels.size(); ++w) {
        const CardLevel& level = *levels[w];
        // Level names are text and count from 1, while the index into the list counts from 0.
        EXPECT_EQ(level.level, std::to_string(w + 1));
        EXPECT_EQ(level.mainEffect->effectType, EffectKind::PsiDamage);
        EXPECT_FALSE(level.mainEffect->isLethal);
        EXPECT_EQ(level.mainEffect->characterCardType, CharacterCardType::JudgeHollin);
        // Only the number of entries in "9-9-9" matters. The nines themselves are replaced, so
        // level 1 holds 10, 10, 10 and level 5 holds 14, 14, 14.
        EXPECT_EQ(level.mainEffect->draggingDamage, std::vector<int32_t>(3, level.mainEffect->effectValue))
            << "one entry per listed target, each the level's value";
        // Three cost entries serve five levels: the last one repeats.
        EXPECT_EQ(level.xpNeededForNextLevel, (std::vector<int32_t>{2, 4, 10, 10, 10})[w]);
        EXPECT_EQ(level.costNeededForNextLevel, (std::vector<int32_t>{50, 150, 400, 400, 400})[w]);
        EXPECT_EQ(level.sellValue, 0);
    }
    // Index 2 is the third level, so two steps are added to each minimum: 10 + 2 * 5 = 20 percent,
    // 2 + 2 * 1 = 4 damage and 3 + 2 * 0 = 3 turns.
    const SecondaryEffects& bleed = levels[2]->secondaryEffects.at(0);
    EXPECT_EQ(bleed.secondaryEffectType, SecondaryEffectType::Bleed);
    EXPECT_EQ(bleed.effectPercentage, 20);
    EXPECT_EQ(bleed.damageOverTime, 4);
    EXPECT_EQ(bleed.turnEffectCount, 3);
}

TEST_F(KorvanCardImport, TheMainEffectTypeAndLethalFlagCarryFromTheLastImportedRow) {
    for (int id : {1, 2, 3, 4}) world.Card(id);
    // The order of the rows is the test. Card 1 has no usable values and gets the starting ones,
    // and card 2 sets Health and lethal. The row without an id tries to set Armour and not lethal
    // but is skipped. Card 3 then has unusable values again and must show what card 2 left behind.
    Import({KorvanCardRow(1, {{"Main Effect Type", "Dmg"}, {"Is Lethal", ""}}),
            KorvanCardRow(2, {{"Main Effect Type", "Health"}, {"Is Lethal", "True"}}),
            KorvanCardRow(0, {{"Card ID", ""}, {"Main Effect Type", "Armour"}, {"Is Lethal", "False"}}),
            KorvanCardRow(3, {{"Main Effect Type", "Heal th"}, {"Is Lethal", "maybe"}}),
            KorvanCardRow(4, {{"Main Effect Type", " Armour"}, {"Card Type", " Act ion "}})});
    const auto first = world.cards->FindByID(1)->cardLevel->at(0)->mainEffect;
    EXPECT_EQ(first->effectType, EffectKind::Damage) << "Damage before the first row";
    EXPECT_FALSE(first->isLethal) << "false before the first row";
    const auto third = world.cards->FindByID(3)->cardLevel->at(0)->mainEffect;
    EXPECT_EQ(third->effectType, EffectKind::Health) << "the skipped row (no id) changed nothing";
    EXPECT_TRUE(third->isLethal);
    // " Armour" is a known word apart from its leading space, so card 4 falls back on the carried
    // Health instead of being refused.
    EXPECT_EQ(world.cards->FindByID(4)->cardLevel->at(0)->mainEffect->effectType, EffectKind::Health)
        << "the main effect's spaces are not removed";
    EXPECT_EQ(world.cards->FindByID(4)->cardType, CardType::Action) << "the card type's are";
}

TEST_F(KorvanCardImport, NewCardsGoAtTheEndAndNothingMoves) {
    const auto a = world.Card(1);
    const auto b = world.Card(2);
    a->cardType = CardType::Trait;
    // Id 9 comes first in the file but is new, so it lands behind the two existing cards. Its
    // second row finds the card just appended and raises the move count to 7. The last row
    // misspells its card type, which costs that field its update but not the row its import.
    Import({KorvanCardRow(9), KorvanCardRow(2, {{"Move Count", "5"}}),
            KorvanCardRow(9, {{"Move Count", "7"}}), KorvanCardRow(1, {{"Card Type", "Actoin"}})});
    ASSERT_EQ(world.cards->cards.size(), 3u);
    EXPECT_EQ(world.cards->cards[0], a);
    EXPECT_EQ(world.cards->cards[1], b);
    EXPECT_EQ(world.cards->cards[2]->id, 9);
    EXPECT_EQ(world.cards->cards[2]->moveCost, 7) << "a repeated new id updates the one appended card";
    EXPECT_EQ(b->moveCost, 5);
    EXPECT_EQ(a->cardType, CardType::Trait) << "an unknown word leaves the field";
    // One warning for two rows with id 9 shows that the second row found the card.
    EXPECT_EQ(log.Count(LogLevel::Warning, "No card with ID of : 9"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Import complete"), 1);
}

TEST_F(KorvanCardImport, ABadRowChangesNothingOfItsCardAndTheNextRowsStillImport) {
    const auto card = world.Card(1);
    card->cardName = "Jab";
    card->moveCost = 2;
    // A copy of the record, kept so that its levels can be compared after each refused import.
    const auto before = *card;
    struct Case {
        Cells cells;
        const char* logged;
    };
    // Every case also carries a valid "Move Count" of 3, which must not reach the card, whose
    // count is 2. In the overflow case 2000000000 would grow by 300 percent, or 6000000000, at the
    // second level, far past the 32-bit limit of 2147483647. In the last case two effects are
    // named but "Secondary Effect Min Percentage" lists only one number.
    const Case cases[] = {
        {{{"Move Count", "3"}, {"Level Count", "x"}}, "\"x\" in the column \"Level Count\""},
        {{{"Move Count", "3"}, {"Level Count", "0"}}, "a level count of 0"},
        {{{"Move Count", "3"}, {"Level Count", "-2"}}, "a level count of -2"},
        {{{"Move Count", "3"}, {"Min Damage", "2000000000"}, {"Damage Add per Level", "300"}},
         "does not fit"},
        {{{"Move Count", "3"},
          {"Secondary Effect", "Bleed-Burn"},
          {"Secondary Effect Min Percentage", "1"},
          {"Secondary Effect Percentage per Level", "1-1"},
          {"Secondary Min Damage", "1-1"},
          {"Secondary Damage Per Level", "1-1"},
          {"Secondary Min Turn Effect Count", "1-1"},
          {"Secondary Turn Per Level", "1-1"}},
         "fewer than 2 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new capture for each case keeps the expected count at one, since every case reports
        // the same file and row 1.
        LogCapture rowLog;
        // The good row for card 2 follows the bad one in the same file, so a refusal has to end
        // only its own row and not the import.
        Import({KorvanCardRow(1, c.cells), KorvanCardRow(2)});
        EXPECT_EQ(card->cardName, "Jab");
        EXPECT_EQ(card->moveCost, 2);
        EXPECT_EQ(card->cardLevel, before.cardLevel);
        EXPECT_EQ(rowLog.Count(LogLevel::Error, "KorvansActionCards.csv row 1: "), 1);
        EXPECT_EQ(rowLog.Count(LogLevel::Error, c.logged), 1);
        EXPECT_NE(world.cards->FindByID(2), nullptr);
    }
    // A file without one of the columns refuses every row that needs it.
    const ParsedTable noLevels = CSVReader::Read("Card ID,Action Card Name\n1,Renamed\n");
    KorvanCardImporter::Import(noLevels, *world.cards, world.costs);
    EXPECT_EQ(card->cardName, "Jab");
}

TEST_F(KorvanCardImport, TheHandlerSaysWhenItHasNoTableOrNoCardTable) {
    // With the stored table gone, the handler reports an error and stops before it looks for the
    // cards.
    world.text->korvanCardDatabaseData.reset();
    world.text->ImportKorvanCardDatabase();
    EXPECT_EQ(log.Count(LogLevel::Error, "No Korvan Card Text Asset to Import"), 1);
    // One call both hands over the table and runs the import, as card 3 is there right afterwards
    // with no separate import call.
    world.text->UpdateDataList(CSVReader::Read(DataFile(kKorvanCardColumns, {KorvanCardRow(3)})),
                               CSVFileToUpdate::KorvansActionCards);
    EXPECT_EQ(log.Count(LogLevel::Info, "Importing new Korvan Card Data"), 1);
    EXPECT_NE(world.cards->FindByID(3), nullptr);
    // The frame lets the destruction take effect before the handler searches the scene again. The
    // imported table is still stored, so this time the missing card table is what stops the
    // import. From here on world.cards and world.costs must not be used.
    engine::Destroy(world.cards->gameObject());
    world.engine.RunFrame();
    world.text->ImportKorvanCardDatabase();
    EXPECT_EQ(log.Count(LogLevel::Error, "Import failed, missing Korvan Card Database in scene"), 1);
}

}  // namespace
}  // namespace game
