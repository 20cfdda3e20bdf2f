#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "engine/platform/File.h"
#include "engine/platform/Settings.h"
#include "game/core/SaveFileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs the built program with a script and the given extra options, in its own data folder.
struct ProgramTest : ::testing::Test {
    testsupport::TempFolder temp;
    fs::path dir = temp.Path();

    // By default the small patrol scene of the fixtures, with one label to change and one button.
    RunResult Run(const std::string& script, const std::string& extra = std::string("--content ") +
                                                                        KORVAN_TEST_FIXTURES +
                                                                        " --scene Patrol") {
        std::ofstream(dir / "script.txt") << script;
        std::string cmd = std::string(KORVAN_BINARY) + " --data-dir " + (dir / "data").string() +
                          " --script " + (dir / "script.txt").string() + " " + extra + " > " +
                          (dir / "out.txt").string() + " 2>&1";
        RunResult r;
        int status = std::system(cmd.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(dir / "out.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        r.out = ss.str();
        return r;
    }
};

TEST_F(ProgramTest, ScriptPressesAButtonAndSeesTheResult) {
    RunResult r =
        Run("screen\npress 1\nframes 2\nexpect On patrol.\npress Start patrol\nseconds 1.5\nscreen\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("[1] Start patrol"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("On patrol."), std::string::npos) << r.out;
}

TEST_F(ProgramTest, FailedCommandEndsTheScriptWithAnError) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case& c : {Case{"press 7\nquit\n", "script.txt:1: no button '7'"},
                          Case{"frames\n", "script.txt:1: frames needs a whole number"},
                          Case{"screen\nexpect Nowhere\n", "script.txt:2: 'Nowhere' is not on the screen"},
                          Case{"dance\n", "unknown command 'dance'"}}) {
        RunResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST_F(ProgramTest, BadFirstSceneExitsWithItsMessage) {
    fs::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "scenes" / "Init.json")
        << R"({"objects": [{"name": "Canvas", "components": [{"type": "Text", "size": 3}]}]})";
    RunResult r = Run("screen\n", "--content " + (dir / "content").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Init.json: object 'Canvas': Text.size: unknown member"), std::string::npos)
        << r.out;
}

TEST_F(ProgramTest, BrokenContentTableStopsTheStartAndSavesNothing) {
    const std::string shipped = "--content " KORVAN_CONTENT_DIR;
    ASSERT_EQ(Run("seconds 4\nquit\n", shipped).exitCode, 0);
    auto saved = [&] {
        return std::make_pair(engine::File::ReadAllText((dir / "data" / "savedData.qvd").string()),
                              engine::File::ReadAllText((dir / "data" / "savedData.bak").string()));
    };
    const auto before = saved();
    ASSERT_TRUE(before.first);

    struct Case {
        const char* table;
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"cards.json", R"({"cards": [)",
                               "content/tables/cards.json: object 'CardData': CardDatabase: not valid JSON (parse "
                               "error at line 1, column 12"},
                          Case{"levels.json", R"({"korvanLevel": 3})",
                               "content/tables/levels.json: object 'PlayerData': Player.korvanLevel: expected an "
                               "array, got number"}}) {
        fs::remove_all(dir / "content");
        fs::copy(KORVAN_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
        std::ofstream(dir / "content" / "tables" / c.table, std::ios::trunc) << c.text;
        RunResult r = Run("seconds 4\nquit\n", "--content " + (dir / "content").string());
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        EXPECT_EQ(saved(), before) << c.table;
    }
}

TEST_F(ProgramTest, ProgressIsKeptFromOneStartToTheNext) {
    const std::string shipped = "--content " KORVAN_CONTENT_DIR;
    RunResult first = Run("seconds 4\nscreen\n", shipped);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("Tutorial"), std::string::npos) << first.out;  // a first start

    // Progress the game would have made: written in the game's own file format.
    const std::string path = (dir / "data" / "savedData.qvd").string();
    engine::Settings::OpenDefaults();
    auto text = engine::File::ReadAllText(path);
    ASSERT_TRUE(text) << first.out;
    auto save = game::SaveFileText::Read(*text, path);
    ASSERT_TRUE(save);
    save->level = 3;
    save->credits = 4321;
    auto changed = game::SaveFileText::Write(*save);
    ASSERT_TRUE(changed);
    ASSERT_TRUE(engine::File::WriteAllText(path, *changed));

    // The next start loads it, and quitting saves it again with nothing lost.
    RunResult second = Run("seconds 4\n", shipped);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    auto again = game::SaveFileText::Read(*engine::File::ReadAllText(path), path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 3);
    EXPECT_EQ(again->credits, 4321);
    EXPECT_EQ(again->quantityOfCard, save->quantityOfCard);
    EXPECT_EQ(again->deck1CardID, save->deck1CardID);
    EXPECT_TRUE(again->deck1CardID && !again->deck1CardID->empty());
    engine::Settings::Reset();
}

TEST(Options, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c :
         {Case{{"--seed", "42", "--scene", "Menu"}, ""}, Case{{"--seed", "x"}, "--seed needs"},
          Case{{"--data-dir"}, "--data-dir needs a value"}, Case{{"--fly"}, "unknown option"}}) {
        app::ParsedOptions p = app::ParseOptions(c.args);
        if (c.error.empty()) {
            EXPECT_EQ(p.error, "");
            EXPECT_EQ(p.options.seed, 42u);
            EXPECT_EQ(p.options.scene, "Menu");
        } else {
            EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
        }
    }
}

}  // namespace
