// Reading a data file's cells: numbers the same under every locale, lists, words and flags, and a
// row that is refused whole with its file and row in the log.
#include "game/data/ImportRow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"

namespace game {
namespace {

// Each text goes through both parsers, since a text can be a valid decimal without being a valid
// whole number.
TEST(ImportRow, NumbersAreWholeDecimalsWithSpaceAndSignWrittenAsInTheFile) {
    // The file's "1.5" and never the locale's "1,5".
    struct Case {
        const char* text;
        std::optional<int32_t> whole;
        std::optional<float> decimal;
    };
    // 2147483648 is one more than a signed 32-bit number can hold, so it has no whole value, yet
    // as a power of two it is exact as a float. An empty cell gives no value rather than zero.
    const Case cases[] = {
        {"12", 12, 12.0f},
        {" -7 ", -7, -7.0f},
        {"+3", 3, 3.0f},
        {"1.5", std::nullopt, 1.5f},
        {"1,5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportRow::ParseWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(ImportRow::ParseDecimal(c.text), c.decimal) << c.text;
    }
}

TEST(ImportRow, ListsLoseSpacesAndSplitAtDashesKeepingEmptyParts) {
    // Spaces go first, leaving "1-2-", and the closing dash then yields a third, empty part.
    EXPECT_EQ(ImportRow::SplitList(" 1 - 2-"), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_TRUE(ImportRow::IsEmptyList(ImportRow::SplitList("")));
    // "-3" splits into an empty part and "3" and still counts as empty, so an empty first part is
    // enough.
    EXPECT_TRUE(ImportRow::IsEmptyList(ImportRow::SplitList("-3")));
    EXPECT_EQ(ImportRow::RemoveSpaces(" Petrol Bomb "), "PetrolBomb");
}

TEST(ImportRow, AMissingColumnOrBadNumberRefusesTheRowNamingFileAndRow) {
    // The table has no "Level Count" column, "x" is not a number and "Acton" is not a card type,
    // which gives one example of each kind of trouble in a single row.
    const ParsedTable table = CSVReader::Read("Card ID,Move Count,Card Type\n4,x,Acton\n");
    ImportRow row(table[0], "KorvansActionCards.csv", 1);
    engine::LogCapture log;
    EXPECT_EQ(row.Number("Move Count"), std::nullopt);
    // A missing column still reads as empty text, so the caller can go on reading. The refusal
    // only shows in Accept, which therefore has to be asked before anything is stored.
    EXPECT_EQ(row.Text("Level Count"), "");
    EXPECT_EQ(row.Word<CardType>("Card Type", true), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "KorvansActionCards.csv row 1: \"Acton\""), 1)
        << "an unknown word is told, and the importer's rule decides";
    EXPECT_FALSE(row.Accept());
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "KorvansActionCards.csv row 1: \"x\" in the column \"Move Count\""),
              1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Level Count\"; the row is skipped"), 1);
}

TEST(ImportRow, WeaponWordsTakeTheirAliasesAndMembersWithoutAWordAreNone) {
    // Two words lead to the same member, so the word in the file can't be recovered from the
    // value.
    EXPECT_EQ(ImportWord<WeaponName>("PetrolBomb"), WeaponName::Molotov);
    EXPECT_EQ(ImportWord<WeaponName>("Molotov"), WeaponName::Molotov);
    EXPECT_EQ(ImportWord<WeaponName>("Kick"), WeaponName::WAS_KICK_DONT_USE);
    EXPECT_EQ(ImportWord<WeaponName>("NotSet"), WeaponName::NotSet);
    // The spelling of an enum member is not enough to make it a word the file may use.
    EXPECT_EQ(ImportWord<WeaponName>("WAS_UZI_DONT_USE"), std::nullopt);
    EXPECT_EQ(ImportWord<WeaponName>("KorvanFlashBangGrenade"), std::nullopt);
    EXPECT_EQ(ImportWord<SecondaryEffectType>("PsiDaze"), std::nullopt);
    EXPECT_EQ(ImportWord<KorvanReadyStance>("MK1"), KorvanReadyStance::MK1);
    EXPECT_EQ(ImportWord<KorvanReadyStance>("AmourPack"), std::nullopt);
    EXPECT_EQ(ImportWord<CardType>("NotSet"), std::nullopt);
    EXPECT_EQ(ImportWord<CardType>("action"), std::nullopt) << "case-sensitive";
}

}  // namespace
}  // namespace game
