// The start-up data update in the built program: a newer perp card file in the data bucket, a local
// folder or a server on 127.0.0.1, is applied at start, and the first fight's battle log shows its
// perp's Haymaker with the new damage; an older file changes nothing. The log says what was applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/ProgramPlay.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpServer.h"

namespace {

using testsupport::ProgramFightPolicy;
using testsupport::ProgramPlay;
using testsupport::TestHttpServer;

const std::string kVersionsHeader = "FileName,Version\r\n";
// The first lesson's perp opens with the Haymaker of the perp card table (6 as shipped); here it hits
// for 60 from level 1 on.
const std::string kStrongHaymaker =
    "Card ID,Action Card Name,Card Type,Weapon Name,Unlocks at Level,Move Count,Miss percentage,Target,"
    "Min Damage,Level Count,Main Effect Type,Secondary Effect,Secondary Effect Min Percentage,"
    "Secondary Effect Percentage per Level,Secondary Min Damage,Secondary Damage Per Level,"
    "Secondary Min Turn Effect Count,Secondary Turn Per Level\r\n"
    "1,Haymaker,Action,Fist,1,4,0,Korvan,60,10,Damage,,,,,,,\r\n";

// The shipped content, with the battle log written to the data folder at the end of each fight.
struct LoggedContent {
    testsupport::TempFolder folder;
    std::filesystem::path dir = folder.Path() / "content";

    LoggedContent() {
        std::filesystem::copy(KORVAN_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
        std::ifstream in(dir / "scenes" / "Data.json");
        std::string scene((std::istreambuf_iterator<char>(in)), {});
        const std::string off = R"({"type": "EncounterOutput", "createLogs": false})";
        const size_t at = scene.find(off);
        if (at != std::string::npos)
            scene.replace(at, off.size(), R"({"type": "EncounterOutput", "createLogs": true})");
        std::ofstream(dir / "scenes" / "Data.json", std::ios::trunc) << scene;
    }
};

// One start on that content, through its start-up, as ProgramPlay::Start does.
bool Start(ProgramPlay& play, const LoggedContent& content) {
    play.game = std::make_unique<testsupport::KorvanProcess>(std::vector<std::string>{
        "--data-dir", play.data.string(), "--content", content.dir.string(), "--seed", "11", "--speed", "0"});
    play.game->Write("seconds 4\n");
    return play.Until([](const std::string& s) { return s.find("%\n") == std::string::npos; }, 20);
}

// The first lesson's fight played to its end; the damage of each Haymaker its perp chose, from the
// battle log.
std::optional<std::vector<int>> HaymakerDamageOfTheFirstFight(ProgramPlay& play) {
    if (!play.UntilShown("Control to Korvan")) return std::nullopt;
    play.Send("press Continue");
    if (!play.UntilShown("Skip\n")) return std::nullopt;
    play.Send("press Skip");
    ProgramFightPolicy policy(*play.game, 3);
    if (!policy.PlayUntil([](const std::string& s) { return s.find("Skip tutorial") != std::string::npos; },
                          600))
        return std::nullopt;
    std::vector<int> damage;
    for (const auto& entry : std::filesystem::directory_iterator(play.data)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Log_")) continue;
        std::ifstream in(entry.path());
        std::string line;
        bool haymaker = false;
        while (std::getline(in, line)) {
            if (line.starts_with("Perp is selecting the move: "))
                haymaker = line == "Perp is selecting the move: Haymaker";
            if (haymaker && line.starts_with("The effect is: ")) damage.push_back(std::stoi(line.substr(15)));
        }
    }
    return damage;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(DataUpdateProgram, ANewerPerpCardFileInTheLocalBucketHitsHarderAndAnOlderOneChangesNothing) {
    struct Case {
        const char* version;
        bool applied;
    };
    const LoggedContent content;
    for (const Case& c : {Case{"2", true}, Case{"0.5", false}}) {
        SCOPED_TRACE(c.version);
        ProgramPlay play;
        const auto bucket = play.data / "cloud" / "korvan-data";
        WriteFile(bucket / "DataFileVersions.csv",
                  kVersionsHeader + "PerpActionCards.csv," + c.version + "\r\n");
        WriteFile(bucket / "PerpActionCards.csv", kStrongHaymaker);
        ASSERT_TRUE(Start(play, content)) << play.Output();
        const auto haymakers = HaymakerDamageOfTheFirstFight(play);
        ASSERT_TRUE(haymakers && !haymakers->empty()) << play.Output();
        for (int damage : *haymakers) EXPECT_EQ(damage, c.applied ? 60 : 6);
        ASSERT_TRUE(play.Quit());
        EXPECT_EQ(play.Log().find("applying PerpActionCards.csv version 2") != std::string::npos, c.applied)
            << play.Log();
    }
}

TEST(DataUpdateProgram, TheSameThroughHttpFromAServerTheSettingsName) {
    TestHttpServer server;
    server.Put("/korvan-data/DataFileVersions.csv", kVersionsHeader + "PerpActionCards.csv,2\r\n");
    server.Put("/korvan-data/PerpActionCards.csv", kStrongHaymaker);
    const LoggedContent content;
    ProgramPlay play;
    WriteFile(play.data / "settings.json",
              R"({"cloudTransport": "http", "cloudBaseAddress": ")" + server.BaseAddress() + R"("})");
    ASSERT_TRUE(Start(play, content)) << play.Output();
    const auto haymakers = HaymakerDamageOfTheFirstFight(play);
    ASSERT_TRUE(haymakers && !haymakers->empty()) << play.Output();
    for (int damage : *haymakers) EXPECT_EQ(damage, 60);
    ASSERT_TRUE(play.Quit());
    EXPECT_EQ(server.CountOf("/korvan-data/PerpActionCards.csv"), 1);
    EXPECT_NE(play.Log().find("applying PerpActionCards.csv version 2"), std::string::npos) << play.Log();
}

TEST(DataUpdateProgram, ABadFileOrADeadServerLeavesTheShippedDataAndTheStartGoesOn) {
    TestHttpServer server;
    server.Put("/korvan-data/DataFileVersions.csv",
               kVersionsHeader + "PerpActionCards.csv,x\r\nPerpDecks.csv,2\r\nPerpDetails.csv,2\r\n");
    server.Put("/korvan-data/PerpDecks.csv", "Deck ID,Deck Name\r\n0,Broken\r\n");
    server.Put("/korvan-data/PerpDetails.csv", "Key,English\r\nStdGen_M_FirstName1,Solo\r\n",
               TestHttpServer::Behaviour::NeverAnswer);
    const LoggedContent content;
    ProgramPlay play;
    WriteFile(play.data / "settings.json", R"({"cloudTransport": "http", "cloudBaseAddress": ")" +
                                               server.BaseAddress() + R"(", "cloudTimeoutSeconds": 1})");
    ASSERT_TRUE(Start(play, content)) << play.Output();
    const auto haymakers = HaymakerDamageOfTheFirstFight(play);
    ASSERT_TRUE(haymakers && !haymakers->empty()) << play.Output();
    for (int damage : *haymakers) EXPECT_EQ(damage, 6) << "the shipped perp cards";
    // The server that never answers is given up after the second the settings allow, in the game's time
    // or not: the game goes on meanwhile.
    const std::string timedOut = "PerpDetails.csv\" did not come within";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (play.Log().find(timedOut) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        play.Send("frames 1");
        ASSERT_TRUE(play.Until([](const std::string&) { return true; }, 1));  // waits for those frames
    }
    EXPECT_NE(play.Log().find(timedOut), std::string::npos);
    ASSERT_TRUE(play.Quit());
    const std::string log = play.Log();
    EXPECT_NE(log.find("DataFileVersions.csv row 1: \"x\" in the column \"Version\""), std::string::npos)
        << log;
    EXPECT_NE(log.find("PerpDecks.csv row 1: "), std::string::npos) << log;
    EXPECT_NE(log.find("no cell in the column \"Card IDs\""), std::string::npos) << log;
}

}  // namespace
