/*
 * Runs short command scripts against a real engine with the fixture scene loaded, and checks the
 * exit status, the printed text and the error text. Each call of Run builds its own engine,
 * collector and runner, so no scene state passes from one script to the next. Notices and the
 * device clock are reached through static calls and outlive that engine: a test can set them
 * before Run and read the clock after it, and has to leave them clean for the next test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "app/ScriptRunner.h"
#include "engine/loop/Engine.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Notices.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// The small patrol scene of the fixtures: a title, a status line and one button that changes it.
struct ScriptRunnerTest : ::testing::Test {
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };
    Outcome Run(const std::string& script) {
        // This runs again for each script, many times in the refusal test, so registering has to
        // stand being repeated.
        RegisterEngineTypes();
        Engine::Options o;
        o.contentDir = KORVAN_TEST_FIXTURES;
        Engine e(o);
        // EXPECT rather than ASSERT, since a gtest ASSERT can't be used in a function that returns
        // a value.
        EXPECT_TRUE(e.Scenes().LoadScene("Patrol"));
        app::ScreenCollector collector;
        app::CommandRunner runner(collector);
        std::ostringstream out, err;
        int status = app::ScriptRunner(runner, out, err).Run(script, "test.txt");
        EXPECT_TRUE(e.QuitRequested());  // however it ended, the game quit as the quit command makes it
        return {status, out.str(), err.str()};
    }
    // Notices outlast the engine, so one left posted here could show up in the output of a later
    // test.
    void TearDown() override { Notices::Clear(); }
};

TEST_F(ScriptRunnerTest, RefusesWhatItCannotRunWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c : {
             Case{"seconds -1\n", "test.txt:1: 'seconds' needs a number from 0 to 3600, not '-1'"},
             Case{"seconds nan\n", "test.txt:1: 'seconds' needs a number from 0 to 3600, not 'nan'"},
             Case{"seconds inf\n", "test.txt:1: 'seconds' needs a number"},
             Case{"seconds 1e400\n", "test.txt:1: 'seconds' needs a number"},
             Case{"seconds 3600.5\n", "test.txt:1: 'seconds' needs a number"},
             Case{"frames 1.5\n", "test.txt:1: 'frames' needs a whole number from 0 to 108000, not '1.5'"},
             Case{"frames -3\n", "test.txt:1: 'frames' needs a whole number"},
             Case{"frames 108001\n", "test.txt:1: 'frames' needs a whole number"},
             Case{"frames 99999999999\n", "test.txt:1: 'frames' needs a whole number"},
             Case{"frames\n", "test.txt:1: 'frames' needs a number: frames N"},
             Case{"expect\n", "test.txt:1: 'expect' needs more: expect TEXT"},
             Case{"press\n", "test.txt:1: 'press' needs more"},
             Case{"# a comment\n\nframes 5 6\n", "test.txt:3: 'frames' takes one number, not '5 6'"},
             Case{"seconds 1 2\n", "test.txt:1: 'seconds' takes one number"},
             Case{"screen now\n", "test.txt:1: 'screen' takes nothing after it, not 'now'"},
             Case{"pause 2\n", "test.txt:1: 'pause' takes nothing after it"},
             Case{"resume x\n", "test.txt:1: 'resume' takes nothing after it"},
             Case{"help me\n", "test.txt:1: 'help' takes nothing after it"},
             Case{"quit now\n", "test.txt:1: 'quit' takes nothing after it"},
             Case{"press 1\nexpect Nowhere\n", "test.txt:2: 'Nowhere' is not on the screen"},
             Case{"tap a b c\n", "test.txt:1: nothing called 'a b c'"},
             Case{"a b c\n", "test.txt:1: unknown command 'a'"},
             Case{"clock\n", "test.txt:1: 'clock' needs a number: clock S"},
             Case{"clock soon\n", "test.txt:1: 'clock' needs a number of seconds from -316224000 to 316224000, not 'soon'"},
             Case{"clock 1e12\n", "test.txt:1: 'clock' needs a number of seconds"},
             Case{"clock nan\n", "test.txt:1: 'clock' needs a number of seconds"},
         }) {
        Outcome r = Run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        // A search, not an equality, so a case may give just the start of its message.
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.script << "-> " << r.err;
    }
}

TEST_F(ScriptRunnerTest, RunsToTheEndAndShowsEachNoticeOnce) {
    Notices::Post("The save could not be read; the backup was loaded");
    // The zeros are the lowest counts accepted. The second screen comes after quit and must print
    // nothing, so the scene appears once in the output.
    Outcome r = Run("expect Ready for patrol.\n1\nframes 0\nseconds 0\nexpect On patrol.\nscreen\nquit\nscreen\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "! The save could not be read; the backup was loaded\n"
              "KORVAN - Judge of Tarvos\n"
              "On patrol.\n"
              "  [1] Start patrol\n"
              "! The save could not be read; the backup was loaded\n");  // the screen keeps it; quit ends it
}

TEST_F(ScriptRunnerTest, TheClockCommandMovesTheDeviceClockAsAPlayerChangesIt) {
    auto device = std::make_shared<FakeClock>(1772712000);  // 2026-03-05 12:00 UTC
    DeviceClock::Set(device);
    // The shifts add up: 12:00 plus 3600 s is 1:00 PM, then 600 s back is 12:50 PM, 3000 s ahead
    // in all.
    Outcome r = Run("clock 3600\nclock -600\nquit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The device clock reads 3/5/2026 1:00 PM.\nThe device clock reads 3/5/2026 12:50 PM.\n");
    EXPECT_EQ(DeviceClock::EpochSeconds32(), 1772712000 + 3000);
    device->Advance(60);  // and it runs on with the device's own time
    EXPECT_EQ(DeviceClock::EpochSeconds32(), 1772712000 + 3060);
    // The checks above are EXPECTs, so a failed one still gets here and the fake clock doesn't
    // stay set for later tests.
    DeviceClock::Set(nullptr);
}

}  // namespace
