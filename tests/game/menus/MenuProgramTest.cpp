// The menu as the player reaches it: the built program on a data folder whose tutorial is done.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The program runs as a separate process, so the test cannot look at its objects: it judges the
// run by the exit status, the printed text and the files left in the data folder.
TEST(MenuProgram, FromTheFirstScreenToAChapterAndBack) {
    testsupport::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    fs::create_directories(data);
    // The unnamed streams here and below close at the end of their statements, so both files are
    // completely written before the program starts.
    std::ofstream(data / "preferences.json") << R"({"int": {"Tutorial": 1, "SFXAudio": 1}})";
    // Adjacent literals join into one string, so each command needs its own \n or it would run
    // into the next. The waits give the menu time to change before the next command relies on it.
    std::ofstream(temp.Path() / "script.txt") << "seconds 3\n"
                                                 "expect Tap to start\n"
                                                 "tap Tap to start\n"
                                                 "frames 2\n"
                                                 "expect Judge Korvan\n"
                                                 "press Story\n"
                                                 "frames 2\n"
                                                 "expect ZEPHRIN\n"
                                                 "expect Street Sweep\n"
                                                 "press Play\n"
                                                 "seconds 3\n"
                                                 "expect Control to Korvan\n"
                                                 "press Continue\n"
                                                 "seconds 2\n"
                                                 "press Skip\n"
                                                 "seconds 3\n"
                                                 "press Back\n"
                                                 "seconds 2\n"
                                                 "expect City map: stories\n"
                                                 "press Home\n"
                                                 "frames 1\n"
                                                 "expect Judge Korvan\n"
                                                 "quit\n";
    const fs::path out = temp.Path() / "out.txt";
    // The order of the redirections matters: 2>&1 comes after the file, so errors land in the same
    // text as normal output.
    const std::string cmd = std::string(KORVAN_BINARY) + " --data-dir " + data.string() + " --script " +
                            (temp.Path() / "script.txt").string() + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream text;
    // Read before the first check, so that a failure can print what the program said.
    text << std::ifstream(out).rdbuf();
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status)) << text.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    // The chapter the story opens with, bought by itself on the first visit and saved; its play button
    // starts its first fight, and the fight's back button leaves it for the map.
    EXPECT_NE(text.str().find("chapter 6 \"Street Sweep\" starts on Easy"), std::string::npos) << text.str();
    // The folder held only the preferences before the run, so the program itself must have written
    // this file; its contents are not examined.
    EXPECT_TRUE(fs::exists(data / "savedData.qvd"));
}

}  // namespace
