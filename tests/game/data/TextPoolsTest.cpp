// The language choice and the perp-name and interrogation-phrase pools: which rows go to which pool,
// and what each draw gives, the empty pool included.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/data/LocalizedTextHandler.h"
#include "tests/game/data/DataWorld.h"

namespace game {
namespace {

using Language = LocalizedTextHandler::DebugLanguage;

// Without forcing, the device's language decides and the debug choice is ignored: French as the
// debug value with a German device gives German. Portuguese and Japanese fall back to English.
// With forcing, the device is ignored instead.
TEST(TextPools, TheLanguageFollowsTheDeviceOrTheForcedOne) {
    struct Case {
        bool forced;
        Language debug;
        const char* device;
        const char* column;
    };
    const Case cases[] = {
        {false, Language::English, "Portuguese", "English"},
        {false, Language::English, "Japanese", "English"},
        {false, Language::English, "English", "English"},
        {false, Language::French, "German", "German"},
        {false, Language::English, "Italian", "Italian"},
        {true, Language::Spanish, "German", "Spanish"},
        {true, Language::French, "English", "French"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizedTextHandler::LanguageFor(c.forced, c.debug, c.device), c.column) << c.device;
}

// The reference is declared after the world it points into, because members are initialised in the
// order they are declared.
struct Pools : ::testing::Test {
    testsupport::DataWorld world;
    LocalizedTextHandler& text = *world.text;

    void SetUp() override {
        // Language and table both have to be in place before the lists are filled. German is used
        // so that a result taken from the English column by mistake shows up as a different word.
        text.languageIndex = "German";
        // The rows cover the matching rules: a key with a number after its tag, a tag in the
        // middle of other letters, a key with none of the tags looked up here, and a last row that
        // stops before the German column.
        text.perpDetailsData = CSVReader::Read(
            "Key,English,German\n"
            "StdGen_M_FirstName7,Vic,Viktor\n"
            "xxStdYouths_LastNamexx,Quick,Flink\n"
            "StdJudge_M_FirstName1,Hollin,Hollin\n"
            "StdJudge_LastName1,Rourke,Rourke\n"
            "HvyRobot_F_FirstName1,Unit 9,Einheit 9\n"
            "Unknown_Tag,Nobody,Niemand\n"
            "StdGen_F_FirstName1,Tina\n");
        text.PopulatePerpNameLists();
        text.interrogationData = CSVReader::Read(
            "Key,English,German\n"
            "Perp_TopFail_1,Never,Niemals\nPerp_MidFail_1,Maybe,Vielleicht\nPerp_BottomFail_1,Please,Bitte\n"
            "Perp_Success_1,Okay,Okay\nKorvan_StradonMk2_Intimidation_1,Talk,Rede\n");
        text.PopulateInterrogationLists();
    }
    static BasePerp Perp(PerpType type) {
        BasePerp perp;
        perp.perpType = type;
        return perp;
    }
};

// A pool ends up with one entry at the most in this fixture, so whole vectors can be compared and
// a stray row would fail the test.
TEST_F(Pools, RowsGoToTheFirstPoolWhoseTagTheirKeyHoldsInTheChosenLanguage) {
    EXPECT_EQ(text.perpNamePools.Pool("StdGen_M_FirstName"), std::vector<std::string>{"Viktor"});
    EXPECT_EQ(text.perpNamePools.Pool("StdYouths_LastName"), std::vector<std::string>{"Flink"});
    EXPECT_TRUE(text.perpNamePools.Pool("StdGen_F_FirstName").empty())
        << "a row without the column is skipped";
    EXPECT_EQ(text.interrogationPools.Pool("Korvan_StradonMk2_Intimidation"),
              std::vector<std::string>{"Rede"});
}

TEST_F(Pools, NamesAreAFirstNameAndALastNameExceptForRobots) {
    // The first name comes from the pool for the gender and the last name from one shared by both,
    // joined by a space. A robot has only the first part, and the space in "Einheit 9" belongs to
    // the entry itself.
    EXPECT_EQ(text.GetRandomPerpName(Perp(PerpType::StandardJudge), Gender::Male), "Hollin Rourke");
    EXPECT_EQ(text.GetRandomPerpName(Perp(PerpType::HeavyRobot), Gender::Female), "Einheit 9");
    // The capture starts here and is counted before the draws further down, so the single message
    // belongs to the type that has no pools.
    engine::LogCapture log;
    EXPECT_EQ(text.GetRandomPerpName(Perp(PerpType::NotSet), Gender::Male), "No Name Nonce");
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Perp Type not set up for names"), 1);
    // An empty pool gives the same fallback, never an entry past the end.
    EXPECT_EQ(text.GetRandomPerpName(Perp(PerpType::StandardGeneric), Gender::Female), "No Name Nonce");
    // The table has no row for a standard robot, so the one-part name meets an empty pool as well.
    EXPECT_EQ(text.GetRandomPerpName(Perp(PerpType::StandardRobot), Gender::Male), "No Name Nonce");
}

TEST_F(Pools, TheAnswerFollowsSuccessAndCourageAndHeroLinesFollowTheStance) {
    struct Case {
        bool success;
        float courage;
        const char* answer;
    };
    // The bounds belong to the upper band: 0.66 is still top and 0.33 still middle, while 0.3299
    // drops to the bottom. NaN compares false with everything and so ends in the last band, as
    // does a negative share. On success the courage plays no part.
    const Case cases[] = {
        {false, 0.66f, "Niemals"},
        {false, 1.0f, "Niemals"},
        {false, 0.33f, "Vielleicht"},
        {false, 0.3299f, "Bitte"},
        {false, std::nanf(""), "Bitte"},
        {false, -0.2f, "Bitte"},
        {true, 1.0f, "Okay"},
        {true, 0.0f, "Okay"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.GetRandomPerpResponse(c.success, c.courage), c.answer) << c.courage;
    EXPECT_EQ(text.GetRandomInterrogationString(KorvanReadyStance::HandGunIntimidate), "Rede");
    EXPECT_EQ(text.GetRandomInterrogationString(KorvanReadyStance::HandGun), "") << "not an intimidation";
    EXPECT_EQ(text.GetRandomInterrogationString(KorvanReadyStance::Polygraph), "") << "an empty pool";
}

TEST_F(Pools, ANewerTableReplacesThePoolsWhole) {
    // The new table has one row, so Viktor must be gone and the judges' pool empty. Rows added to
    // the old pools would leave both behind.
    text.UpdateDataList(CSVReader::Read("Key,English,German\nStdGen_M_FirstName1,Al,Albrecht\n"),
                        CSVFileToUpdate::PerpDetails);
    EXPECT_EQ(text.perpNamePools.Pool("StdGen_M_FirstName"), std::vector<std::string>{"Albrecht"});
    EXPECT_TRUE(text.perpNamePools.Pool("StdJudge_LastName").empty());
    text.UpdateDataList(CSVReader::Read("Key,English,German\nPerp_Success_2,Yes,Ja\n"),
                        CSVFileToUpdate::Interrogation);
    EXPECT_EQ(text.interrogationPools.Pool("Perp_Success"), std::vector<std::string>{"Ja"});
    EXPECT_TRUE(text.interrogationPools.Pool("Perp_TopFail").empty());
    // This table is read directly by key, with no pools in between, and a key that isn't there
    // gives an empty string.
    text.UpdateDataList(CSVReader::Read("Key,English,German\nMenu,Menu,Menü\n"),
                        CSVFileToUpdate::Localization);
    EXPECT_EQ(text.GetText("Menu", *text.localizationData), "Menü");
    EXPECT_EQ(text.GetText("Nothing", *text.localizationData), "");
    // "en" is matched inside the key "Menu". The result is a reference to a list that the next
    // call fills again, so its content has to be checked before the search for "x" empties it.
    std::vector<std::string>& found = text.GetAllTextForKeyContaining("en", *text.localizationData);
    EXPECT_EQ(found, std::vector<std::string>{"Menü"});
    EXPECT_EQ(&text.GetAllTextForKeyContaining("x", *text.localizationData), &found)
        << "the same list object";
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace game
