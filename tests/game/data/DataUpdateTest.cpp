// The start-up update against a real HTTP server on 127.0.0.1: which files are fetched, what a failed
// fetch or a bad version list leaves, and in what order the cost and hero card tables are applied.
#include "game/data/AWSInitialization.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/HttpCloudStorage.h"
#include "engine/platform/services/LocalCloudStorage.h"
#include "engine/platform/services/Services.h"
#include "engine/scene/World.h"
#include "game/data/DataFileVersions.h"
#include "tests/game/data/DataWorld.h"
#include "tests/support/RunUntilAnswered.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpServer.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testsupport::Cells;
using testsupport::DataFile;
using testsupport::TestHttpServer;
using Behaviour = TestHttpServer::Behaviour;

// Amount and price alternate for each rarity; Costs writes its cells in the same order.
const std::string kCostHeader =
    "CardsCommon,CreditsCommon,CardsUncommon,CreditsUncommon,CardsRare,CreditsRare,CardsEpic,CreditsEpic,"
    "CardsLegendary,CreditsLegendary\n";

// Each test fills a bucket on the server, runs the update and reads the effect from two records:
// jab shows whether the perp card table was applied, cross shows which costs the hero card table
// was imported with. The world is declared after the server and so is destroyed before it, which
// ends the HTTP client while the server still exists.
struct DataUpdate : ::testing::Test {
    TestHttpServer server;
    testsupport::DataWorld world;
    DataFileVersions* versions = nullptr;
    std::shared_ptr<BasePerpCard> jab = std::make_shared<BasePerpCard>();
    std::shared_ptr<BaseCard> cross;
    LogCapture log;

    void SetUp() override {
        engine::Settings::OpenDefaults();
        versions = engine::GameObject::Create("Versions")->AddComponent<DataFileVersions>();
        // The versions built into the game, which the bucket's list has to exceed. For the hero
        // cards 3 is newer than 2.5, and 2 would not be.
        versions->perpActionCardsVersion = 1;
        versions->cardCreditAndAmountsVersion = 1;
        versions->korvansActionCardsVersion = 2.5f;
        jab->id = 0;
        jab->moveCost = 2;
        world.perpCards->cards.push_back(jab);
        cross = world.Card(1);
        // The hero card table built into the game.
        world.text->korvanCardDatabaseData =
            CSVReader::Read(DataFile(testsupport::kKorvanCardColumns, {testsupport::KorvanCardRow(1)}));
        Transport(10);
    }
    void TearDown() override { engine::Settings::Reset(); }

    // Puts an HTTP client with the given time limit in place of the current storage. Tests may
    // call it again to shorten the limit.
    void Transport(double timeout) {
        world.engine.GetSystem<engine::Services>().Install(std::make_unique<engine::HttpCloudStorage>(
            world.engine, engine::HttpCloudStorage::Config{server.BaseAddress(), timeout, 1 << 20}));
    }
    // Storing a key again replaces its body and behaviour, which the loops over cases depend on.
    void Bucket(const std::string& key, std::string body, Behaviour behaviour = Behaviour::Serve) {
        server.Put("/korvan-data/" + key, std::move(body), behaviour);
    }
    static std::string Versions(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string text = "FileName,Version\r\n";
        for (const auto& [file, version] : rows) text += file + "," + version + "\r\n";
        return text;
    }
    // The row has id 0, the id of jab, and its minimum damage becomes the effect value that
    // JabDamage reads.
    static std::string PerpCards(int minDamage) {
        return DataFile(
            testsupport::kPerpCardColumns,
            {testsupport::PerpCardRow(0, {{"Min Damage", std::to_string(minDamage)}, {"Level Count", "2"}})});
    }
    // Three rows that count up from first, each price being the amount with a 0 appended. Costs(7)
    // gives the amounts 7, 8, 9 and the prices 70, 80, 90.
    static std::string Costs(int first) {
        std::string text = kCostHeader;
        for (int r = 0; r < 3; ++r) {
            const std::string n = std::to_string(first + r);
            text += n + "," + n + "0," + n + "," + n + "0," + n + "," + n + "0," + n + "," + n + "0," + n +
                    "," + n + "0\n";
        }
        return text;
    }
    // Starts the update as the scene's creation does and runs frames until it has ended.
    bool RunUpdate() {
        auto* update = engine::GameObject::Create("AWS")->AddComponent<AWSInitialization>();
        // The update has ended when its routine handle is empty. The callers assert the result, as
        // their checks mean nothing while the update still runs.
        return testsupport::RunUntilAnswered(world.engine, [&] { return !update->getObjectsRoutine; });
    }
    // The value -1 stands for no levels at all, so after a reset it proves that no table was
    // applied.
    int JabDamage() const { return jab->level ? jab->level->at(0)->mainEffect->effectValue : -1; }
    int32_t CrossXp() const {
        return cross->cardLevel->empty() ? -1 : cross->cardLevel->at(0)->xpNeededForNextLevel;
    }
};

// The version built in is 1, and an equal one is not fetched. In "1,5" the comma ends the cell, so
// the version reads as 1 and the 5 falls past the header. That 1.5 is applied after 2 shows that
// an update does not raise the version later lists are compared with.
TEST_F(DataUpdate, OnlyAStrictlyHigherVersionIsFetchedAndApplied) {
    struct Case {
        std::string version;
        bool applied;
    };
    for (const Case& c : {Case{"2", true}, Case{"1.5", true}, Case{"1", false}, Case{"0.5", false},
                          Case{"1,5", false}, Case{"abc", false}}) {
        SCOPED_TRACE(c.version);
        // Clears what the case before applied, so that its 40 cannot pass for a result of this
        // one.
        jab->level.reset();
        // The server's count runs on over all cases, so the difference is checked.
        const int before = server.CountOf("/korvan-data/PerpActionCards.csv");
        Bucket(
            "DataFileVersions.csv",
            Versions({{"PerpActionCards.csv", c.version}, {"perpactioncards.csv", "9"}, {"Other.csv", "9"}}));
        Bucket("PerpActionCards.csv", PerpCards(40));
        ASSERT_TRUE(RunUpdate());
        EXPECT_EQ(JabDamage(), c.applied ? 40 : -1);
        EXPECT_EQ(server.CountOf("/korvan-data/PerpActionCards.csv") - before, c.applied ? 1 : 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "DataFileVersions.csv row 1: \"abc\" in the column \"Version\""), 1);
    EXPECT_EQ(server.CountOf("/korvan-data/perpactioncards.csv"), 0) << "names are exact";
    EXPECT_EQ(server.CountOf("/korvan-data/Other.csv"), 0);
}

// The broken file stands first in the list, so the perp cards arrive only if the update goes on
// after a failure. Both a connection closed in the middle of the body and a server that never
// answers are tried.
TEST_F(DataUpdate, AFileThatFailsIsSkippedAndTheRestOfTheListStillComes) {
    int damage = 30;
    for (Behaviour broken : {Behaviour::CloseMidBody, Behaviour::NeverAnswer}) {
        SCOPED_TRACE(static_cast<int>(broken));
        Transport(0.5);  // the bound on a server that never answers
        Bucket("DataFileVersions.csv", Versions({{"PerpDecks.csv", "3"}, {"PerpActionCards.csv", "2"}}));
        Bucket("PerpDecks.csv", DataFile(testsupport::kPerpDeckColumns, {testsupport::PerpDeckRow(0)}),
               broken);
        // Each round serves a new value, 31 and then 32, so a result left from the round before
        // cannot pass.
        Bucket("PerpActionCards.csv", PerpCards(++damage));
        ASSERT_TRUE(RunUpdate());
        EXPECT_EQ(JabDamage(), damage);
        EXPECT_TRUE(world.perpDecks->basePerpDeck.empty()) << "the broken file applied nothing";
    }
}

TEST_F(DataUpdate, AMissingFileOrAVersionListThatIsNotOneChangesNothing) {
    Bucket("DataFileVersions.csv", Versions({{"PerpDecks.csv", "3"}, {"PerpActionCards.csv", "2"}}));
    Bucket("PerpActionCards.csv", PerpCards(30));  // PerpDecks.csv is not in the bucket: 404
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(JabDamage(), 30);
    EXPECT_EQ(log.Count(LogLevel::Error, "PerpDecks.csv\" answered with the status 404"), 1);

    jab->level.reset();
    // As CSV, the first line becomes the header and has no FileName column. The second line is
    // then reported as a bad row, and the file name and the 9 in it are not acted on.
    Bucket("DataFileVersions.csv", "<html><body>Moved</body></html>\n<p>PerpActionCards.csv, 9</p>\n");
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(JabDamage(), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "DataFileVersions.csv row 1: no cell in the column \"FileName\""),
              1);

    // The list is cut off on its way. Although it names a newer file that is still in the bucket,
    // nothing is applied from it.
    Bucket("DataFileVersions.csv", Versions({{"PerpActionCards.csv", "2"}}), Behaviour::CloseMidBody);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(log.Count(LogLevel::Error, "File data is null"), 1);
    EXPECT_EQ(JabDamage(), -1);
}

// The hero cards take their experience needs from the common amounts installed at the time of
// their import. The old list {2, 4, 10} gives the first level 2, and Costs(7) gives it 7. When the
// heroes are listed first they are imported with 2, and the costs that follow need a second import
// to reach 7.
TEST_F(DataUpdate, TheHeroCardsTakeTheCostTableThatEndsUpInstalled) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> list;
        bool costFails;
        int heroImports;
        int32_t xp;  // the first level's requirement afterwards
    };
    const Case cases[] = {
        {"only the costs are newer: the shipped hero table is imported again",
         {{"CardCreditAndAmounts.csv", "2"}},
         false,
         1,
         7},
        {"costs first, then heroes: imported once, with the new costs",
         {{"CardCreditAndAmounts.csv", "2"}, {"KorvansActionCards.csv", "3"}},
         false,
         1,
         7},
        {"heroes first, then costs: imported again at the end",
         {{"KorvansActionCards.csv", "3"}, {"CardCreditAndAmounts.csv", "2"}},
         false,
         2,
         7},
        {"the newer costs fail to come: the hero table is imported again with the old ones",
         {{"CardCreditAndAmounts.csv", "2"}},
         true,
         1,
         2},
        {"a list of its header alone: nothing", {}, false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture for each case, so that the number of imports starts from zero.
        LogCapture caseLog;
        // An earlier case may have installed 7, 8, 9. Restoring the old amounts and clearing the
        // levels makes 2 mean the old costs, 7 the new ones and -1 no import.
        world.costs->commonCardAmounts = {2, 4, 10};
        cross->cardLevel->clear();
        Bucket("DataFileVersions.csv", Versions(c.list));
        if (c.costFails)
            Bucket("CardCreditAndAmounts.csv", Costs(7), Behaviour::CloseMidBody);
        else
            Bucket("CardCreditAndAmounts.csv", Costs(7));
        // In the bucket for all cases, but fetched just when the list names it.
        Bucket("KorvansActionCards.csv", DataFile(testsupport::kKorvanCardColumns,
                                                  {testsupport::KorvanCardRow(1, {{"Move Count", "6"}})}));
        ASSERT_TRUE(RunUpdate());
        EXPECT_EQ(caseLog.Count(LogLevel::Info, "Importing new Korvan Card Data"), c.heroImports);
        EXPECT_EQ(CrossXp(), c.xp);
    }
}

// The storage answers after one second, and the updater is destroyed before any frame has run.
// Running 1.5 seconds takes the world past the answer, whose callback must notice that its owner
// is gone, log that and leave the data alone.
TEST_F(DataUpdate, AnAnswerAfterTheUpdaterIsGoneIsLoggedAndNotUsed) {
    testsupport::TempFolder folder;
    engine::LocalCloudStorage::Config config;
    config.root = folder.Path().string();
    config.latencySeconds = 1;
    world.engine.GetSystem<engine::Services>().Install(
        std::make_unique<engine::LocalCloudStorage>(world.engine, config));
    auto* update = engine::GameObject::Create("AWS")->AddComponent<AWSInitialization>();
    engine::Destroy(update->gameObject());
    world.engine.RunFor(1.5);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "the answer for DataFileVersions.csv came after the data update was gone"),
              1);
}

}  // namespace
}  // namespace game
