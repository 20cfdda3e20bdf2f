// The seven shipped data files against the shipped tables and the game's needs: importing each record
// table into the shipped scene's tables changes no record; every perp type and interrogation stance
// has names and lines in every language; the hero's English lines are the ones his voice knows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/data/AWSInitialization.h"
#include "game/data/DataFileVersions.h"
#include "game/data/LocalizedTextHandler.h"
#include "game/data/TextPoolTags.h"
#include "game/presentation/InterrogationVoiceLines.h"
#include "tests/support/ShippedBucket.h"

namespace game {
namespace {

struct DataContent : ::testing::Test {
    engine::Engine e;
    // Built from the engine, so it has to be declared after it; members are also destroyed in
    // reverse order, which ends the bucket first.
    testsupport::ShippedBucket bucket{e};
    LocalizedTextHandler* text = nullptr;

    // Types are registered before the load so that the scene's components can be created by name.
    // The Instance() calls in the tests rely on the loaded scene. A failed ASSERT here keeps the
    // test body from running with a null handler.
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        text = LocalizedTextHandler::Instance();
        ASSERT_NE(text, nullptr);
    }
    // Joins the four record tables as JSON, so a single string comparison notices a change in any
    // field that is written out. All four instances must exist when it is called.
    static std::string Tables() {
        return engine::ToJson(*CardDatabase::Instance()) + engine::ToJson(*PerpCardDatabase::Instance()) +
               engine::ToJson(*PerpDeckDatabase::Instance()) +
               engine::ToJson(*CardCostAndAmountHandler::Instance());
    }
};

TEST_F(DataContent, TheSceneHoldsTheUpdateAndEveryShippedFileParses) {
    EXPECT_NE(AWSInitialization::Instance(), nullptr);
    EXPECT_NE(DataFileVersions::Instance(), nullptr);
    for (const auto* table : {&text->cardCostAndAmountData, &text->korvanCardDatabaseData,
                              &text->interrogationData, &text->localizationData, &text->perpCardDatabaseData,
                              &text->perpDeckDatabaseData, &text->perpDetailsData}) {
        ASSERT_TRUE(table->has_value());
        EXPECT_FALSE((*table)->empty());
    }
    // The bucket's list as shipped names every file at the version built into the game.
    const ParsedTable list = CSVReader::ReadAsset("data/DataFileVersions.csv");
    // A missing or an extra row fails here, and each row must then name a known file.
    ASSERT_EQ(list.size(), std::size(kDataFiles));
    for (const CSVRow& row : list) {
        const auto file = DataFileNamed(row.Get("FileName"));
        ASSERT_TRUE(file) << row.Get("FileName");
        EXPECT_EQ(std::stof(row.Get("Version")), DataFileVersions::Instance()->VersionOf(*file));
    }
}

TEST_F(DataContent, ImportingTheShippedRecordTablesChangesNoRecord) {
    // Taken before the imports, as these write into the same live tables.
    const std::string before = Tables();
    const size_t cardCount = CardDatabase::Instance()->cards.size();
    engine::LogCapture log;
    // The costs go first because importing the hero cards reads the cost table for the experience
    // each level needs.
    for (CSVFileToUpdate file : {CSVFileToUpdate::CardCreditAndAmounts, CSVFileToUpdate::KorvansActionCards,
                                 CSVFileToUpdate::PerpActionCards, CSVFileToUpdate::PerpDecks}) {
        ParsedTable shipped = CSVReader::ReadAsset("data/" + std::string(DataFileName(file)));
        ASSERT_FALSE(shipped.empty());
        text->UpdateDataList(std::move(shipped), file);
    }
    EXPECT_EQ(CardDatabase::Instance()->cards.size(), cardCount) << "no card is added";
    EXPECT_EQ(Tables(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    // Messages about a bad record name its row, so searching for the word leaves other errors out.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "row"), 0);
}

TEST_F(DataContent, EveryPerpTypeAndStanceHasTextInEveryLanguage) {
    for (const char* language : {"English", "French", "Italian", "German", "Spanish"}) {
        SCOPED_TRACE(language);
        for (const ParsedTable* table :
             {&*text->perpDetailsData, &*text->interrogationData, &*text->localizationData})
            for (const CSVRow& row : *table) EXPECT_FALSE(row.Get(language).empty()) << row.Get("Key");
        // The lists are filled from the column of the current language, so it must be set before
        // they are populated.
        text->languageIndex = language;
        text->PopulatePerpNameLists();
        text->PopulateInterrogationLists();
        for (const PerpNameFamily& family : kPerpNameFamilies)
            for (std::string_view tag : {family.maleFirst, family.femaleFirst, family.last})
                if (!tag.empty()) {
                    EXPECT_FALSE(text->perpNamePools.Pool(tag).empty()) << tag;
                }
        for (std::string_view tag : kInterrogationTags)
            EXPECT_FALSE(text->interrogationPools.Pool(tag).empty()) << tag;
    }
    // The pools still hold the last language of the loop, Spanish. They must be filled again
    // before their lines are compared with the voice lines.
    text->languageIndex = "English";
    text->PopulateInterrogationLists();
    for (const InterrogationStancePool& pool : kInterrogationStancePools) {
        // Voice clips are found by the text of the line, so rewording an English line in the data
        // file would leave it without its clip. Stances without known voice lines are passed over.
        const auto& known = InterrogationVoiceLines::Lines(pool.stance);
        for (const std::string& line : text->interrogationPools.Pool(pool.tag))
            if (!known.empty()) {
                EXPECT_TRUE(InterrogationVoiceLines::Find(pool.stance, line).clips) << line;
            }
    }
}

}  // namespace
}  // namespace game
