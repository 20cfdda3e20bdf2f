#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/LogFile.h"
#include "app/Options.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/SaveFileText.h"
#include "tests/app/KorvanProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// "2025-03-07T20:05:03.250Z [info] text": the time the game's log gives every line.
bool Timed(const std::string& line) {
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ [";
    if (line.size() <= shape.size() || line.find("] ", shape.size()) == std::string::npos) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
    return true;
}

struct RunResult {
    int exitCode = -1;
    std::string out;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the built program with a script and the given extra options, in its own data folder.
struct ProgramTest : ::testing::Test {
    testsupport::TempFolder temp;
    fs::path dir = temp.Path();
    fs::path data = dir / "data";
    const std::string shipped = "--content " KORVAN_CONTENT_DIR;

    // By default the small patrol scene of the fixtures, with one label to change and one button.
    RunResult Run(const std::string& script, const std::string& extra = std::string("--content ") +
                                                                        KORVAN_TEST_FIXTURES +
                                                                        " --scene Patrol") {
        std::ofstream(dir / "script.txt") << script;
        std::string cmd = std::string(KORVAN_BINARY) + " --data-dir " + data.string() + " --script " +
                          (dir / "script.txt").string() + " " + extra + " > " + (dir / "out.txt").string() +
                          " 2>&1";
        RunResult r;
        int status = std::system(cmd.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir / "out.txt");
        return r;
    }

    // The interactive game on the shipped content, its input a pipe (or a terminal).
    std::unique_ptr<testsupport::KorvanProcess> Start(testsupport::ProcessOptions options = {}) {
        return std::make_unique<testsupport::KorvanProcess>(
            std::vector<std::string>{"--data-dir", data.string(), "--content", KORVAN_CONTENT_DIR}, options);
    }

    // The save in the data folder, read as the game reads it.
    std::optional<game::SaveData> Save() {
        const std::string path = (data / "savedData.qvd").string();
        engine::Settings::OpenDefaults();
        auto text = engine::File::ReadAllText(path);
        auto save = text ? game::SaveFileText::Read(*text, path) : std::nullopt;
        engine::Settings::Reset();
        return save;
    }
};

TEST_F(ProgramTest, ScriptPressesAButtonAndSeesTheResult) {
    RunResult r = Run("screen\npress 1\nframes 2\nexpect On patrol.\npress Start patrol\nseconds 1.5\nscreen\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("[1] Start patrol"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("On patrol."), std::string::npos) << r.out;
}

TEST_F(ProgramTest, FailedCommandEndsTheScriptWithItsLine) {
    RunResult r = Run("screen\n\nfram 2\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("script.txt:3: unknown command 'fram'"), std::string::npos) << r.out;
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
    RunResult first = Run("seconds 4\nscreen\n", shipped);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("Tutorial"), std::string::npos) << first.out;  // a first start

    // Progress the game would have made: written in the game's own file format.
    const std::string path = (data / "savedData.qvd").string();
    auto save = Save();
    ASSERT_TRUE(save) << first.out;
    save->level = 3;
    save->credits = 4321;
    engine::Settings::OpenDefaults();
    auto changed = game::SaveFileText::Write(*save);
    engine::Settings::Reset();
    ASSERT_TRUE(changed);
    ASSERT_TRUE(engine::File::WriteAllText(path, *changed));

    // The next start loads it, and quitting saves it again with nothing lost.
    RunResult second = Run("seconds 4\n", shipped);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    auto again = Save();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 3);
    EXPECT_EQ(again->credits, 4321);
    EXPECT_EQ(again->quantityOfCard, save->quantityOfCard);
    EXPECT_EQ(again->deck1CardID, save->deck1CardID);
    EXPECT_TRUE(again->deck1CardID && !again->deck1CardID->empty());
}

TEST_F(ProgramTest, LogHasATimeOnEveryLineAndALinePerStart) {
    ASSERT_EQ(Run("frames 1\n", "--seed 42 " + shipped).exitCode, 0);
    ASSERT_EQ(Run("frames 1\n", "--seed 42 " + shipped).exitCode, 0);
    std::istringstream log(ReadFile(data / "korvan.log"));
    const std::string start = "korvan 0.1.0 starts: data folder " + data.string() + ", seed 42, script ";
    int lines = 0, starts = 0;
    for (std::string line; std::getline(log, line); ++lines) {
        EXPECT_TRUE(Timed(line)) << line;
        starts += line.find(start) != std::string::npos;
    }
    EXPECT_GT(lines, 2);
    EXPECT_EQ(starts, 2);
}

// A signal ends the game the way quit does: the quit handlers run and the player is saved.
TEST_F(ProgramTest, SignalsQuitTheWayQuitDoesAndTheSaveIsWritten) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(data);
        auto game = Start();
        ASSERT_TRUE(game->ReadUntil("100%")) << game->Output();  // loaded, the player's data too
        // Whatever is saved from here on is the quit's save.
        fs::remove(data / "savedData.qvd");
        fs::remove(data / "savedData.bak");
        game->Signal(signal);
        EXPECT_EQ(game->Wait(), 128 + signal) << game->Output();
        EXPECT_TRUE(Save()) << game->Output();
    }
}

// Signals that keep coming while the game quits (a second Ctrl-C, the shell's second hang-up) never cut
// its save short: it finishes, and the game exits for the first signal.
TEST_F(ProgramTest, MoreSignalsDuringTheQuitLetTheSaveFinish) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(data);
        auto game = Start();
        ASSERT_TRUE(game->ReadUntil("100%")) << game->Output();
        fs::remove(data / "savedData.qvd");
        fs::remove(data / "savedData.bak");
        game->Signal(signal);
        EXPECT_EQ(game->WaitSignalling(signal), 128 + signal) << game->Output();
        EXPECT_TRUE(Save()) << game->Output();
        EXPECT_FALSE(fs::exists(data / "savedDataNew.qvd"));
    }
}

// Closing the terminal window hangs the terminal up (and the shell sends one more hang-up): the game
// still quits with its save.
TEST_F(ProgramTest, ClosingTheTerminalSavesTheGame) {
    testsupport::ProcessOptions onATerminal;
    onATerminal.terminal = true;
    auto game = Start(onATerminal);
    ASSERT_TRUE(game->ReadUntil("Control to Korvan")) << game->Output();  // loaded: the first lesson begins
    fs::remove(data / "savedData.qvd");
    fs::remove(data / "savedData.bak");
    game->CloseTerminal();
    EXPECT_EQ(game->WaitSignalling(SIGHUP), 128 + SIGHUP);
    EXPECT_TRUE(Save());
    EXPECT_FALSE(fs::exists(data / "savedDataNew.qvd"));
}

// Output into a pipe that closes fails its writes; the game plays on and quits with its save.
TEST_F(ProgramTest, AClosedOutputPipeDoesNotEndTheGame) {
    auto game = Start();
    ASSERT_TRUE(game->ReadUntil("> ")) << game->Output();
    fs::remove(data / "savedData.qvd");
    game->CloseOutput();
    game->Write("screen\nframes 30\nscreen\nquit\n");
    EXPECT_EQ(game->Wait(), 0) << "not ended by SIGPIPE";
    EXPECT_TRUE(Save());
}

TEST_F(ProgramTest, SignalOnTheTerminalScreenRestoresTheTerminal) {
    auto game = Start({.terminal = true, .user = std::nullopt});
    termios before{};
    ASSERT_EQ(tcgetattr(game->TerminalFd(), &before), 0);
    ASSERT_TRUE(before.c_lflag & ICANON);
    ASSERT_TRUE(game->ReadUntil("Judge of Tarvos")) << game->Output();  // drawn by the terminal screen
    termios during{};
    ASSERT_EQ(tcgetattr(game->TerminalFd(), &during), 0);
    EXPECT_FALSE(during.c_lflag & (ICANON | ECHO));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 128 + SIGTERM);
    termios after{};
    ASSERT_EQ(tcgetattr(game->TerminalFd(), &after), 0);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG));
}

TEST_F(ProgramTest, SecondCopyOnTheSameFolderIsRefused) {
    auto first = Start();
    ASSERT_TRUE(first->ReadUntil("> ")) << first->Output();
    RunResult second = Run("quit\n", shipped);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.out.find("the data folder " + data.string() + " is in use by another copy of the game (process " +
                              std::to_string(first->pid()) + ")"),
              std::string::npos)
        << second.out;
    // The lock file only says who holds the folder: deleting it as stale frees nothing.
    const std::string note = ReadFile(data / "korvan.lock");
    EXPECT_NE(note.find("process " + std::to_string(first->pid())), std::string::npos) << note;
    EXPECT_NE(note.find("deleting this file does not free it"), std::string::npos) << note;
    fs::remove(data / "korvan.lock");
    RunResult third = Run("quit\n", shipped);
    EXPECT_EQ(third.exitCode, 1);
    EXPECT_NE(third.out.find("the data folder " + data.string() + " is in use by another copy of the game"),
              std::string::npos)
        << third.out;
    first->Write("quit\n");
    EXPECT_EQ(first->Wait(), 0) << first->Output();
    EXPECT_FALSE(fs::exists(data / "korvan.lock"));
    EXPECT_EQ(Run("quit\n", shipped).exitCode, 0);  // free again
}

// With standard input closed, the first file the game opens must not become its input.
TEST_F(ProgramTest, AClosedStandardInputIsNeverAFileOfTheGame) {
    testsupport::ProcessOptions closed;
    closed.closedInput = true;
    testsupport::KorvanProcess game({"--data-dir", data.string(), "--content", KORVAN_CONTENT_DIR}, closed);
    EXPECT_EQ(game.Wait(), 0) << game.Output();  // no input at all: the game quits
    EXPECT_EQ(game.Output().find("unknown command"), std::string::npos) << game.Output();
    EXPECT_TRUE(fs::exists(data / "korvan.log"));
}

// Links planted where the game writes its files are refused, never written through; what they point
// at is left as it was, and the save is kept in its own file.
TEST_F(ProgramTest, LinksInTheDataFolderAreNeverWrittenThrough) {
    ASSERT_EQ(Run("seconds 4\n", shipped).exitCode, 0);
    testsupport::TempFolder elsewhere;
    const std::vector<std::string> names = {"savedDataNew.qvd", "preferences.json.new", "korvan.lock",
                                            "korvan.log", "events.jsonl"};
    for (const std::string& name : names) {
        std::ofstream(elsewhere.Path() / name) << "the player's own " << name;
        fs::remove(data / name);
        fs::create_symlink(elsewhere.Path() / name, data / name);
    }
    RunResult r = Run("seconds 4\nquit\n", shipped);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const std::string& name : names)
        EXPECT_EQ(ReadFile(elsewhere.Path() / name), "the player's own " + name) << name;
    EXPECT_NE(r.out.find("a link is in its place, and links are not followed"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::is_symlink(data / "savedData.qvd"));
    EXPECT_TRUE(Save()) << r.out;
}

// A text from content that holds terminal codes (a window title, colours, a clipboard write) is shown
// as visible escapes, and a value with a line end cannot forge a line of the log.
TEST_F(ProgramTest, ControlCharactersReachNeitherTheScreenNorTheLogAsThemselves) {
    fs::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "scenes" / "Init.json") << R"({"objects": [{"name": "Canvas\u001b[2J",
        "components": [{"type": "Canvas", "mode": "Overlay"}, {"type": "RectTransform"}],
        "children": [{"name": "Card\u001b]52;c;cm0gLXJmIH4=\u0007", "components": [
            {"type": "RectTransform", "sizeOffset": {"x": 900, "y": 120}},
            {"type": "Text", "text": "\u001b]0;pwned\u0007\u001b[31mRed\u009b1mLine one\nLine two"}]}]}]})";
    RunResult r = Run("screen\n", "--content " + (dir / "content").string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\xc2\x9b"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\\x1B]0;pwned\\x07\\x1B[31mRed\\u009B1mLine one / Line two"), std::string::npos) << r.out;

    const RunResult forged =
        Run("screen\n", shipped + " --scene 'Nope\n2025-01-01T00:00:00.000Z [info] forged\x1b[2J'");
    EXPECT_EQ(forged.exitCode, 1);
    std::istringstream log(ReadFile(data / "korvan.log"));
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines) {
        EXPECT_TRUE(Timed(line)) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("2025-01-01T00:00:00.000Z")) << line;
    }
    EXPECT_GT(lines, 0);
    EXPECT_NE(ReadFile(data / "korvan.log").find("Nope\\n2025-01-01T00:00:00.000Z [info] forged\\x1B[2J"),
              std::string::npos);
}

// Outside text is read with a bound: a script past it, or one that never ends, is refused at once.
TEST_F(ProgramTest, AScriptPastTheBoundIsRefusedUnread) {
    std::ofstream(dir / "long.txt") << std::string(2 << 20, '#');
    for (const std::string& script : {std::string("/dev/zero"), (dir / "long.txt").string()}) {
        testsupport::KorvanProcess game({"--data-dir", data.string(), "--script", script});
        EXPECT_EQ(game.Wait(), 1) << script;
        EXPECT_NE(game.Output().find("holds more than 1048576 bytes; it is not read"), std::string::npos)
            << game.Output();
        EXPECT_NE(game.Output().find("korvan: cannot read the script " + script), std::string::npos);
    }
}

// A content file names its tables inside the content folder only.
TEST_F(ProgramTest, IncludesOutsideTheContentFolderAreRefused) {
    fs::create_directories(dir / "content" / "scenes");
    for (const std::string name : {"../../../../../../etc/passwd", "/etc/passwd", "tables/../../x.json"}) {
        std::ofstream(dir / "content" / "scenes" / "Init.json", std::ios::trunc)
            << R"({"objects": [{"name": "Data", "components": [{"type": "CardDatabase", "$include": ")" << name
            << R"("}]}]})";
        RunResult r = Run("screen\n", "--content " + (dir / "content").string());
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_NE(r.out.find("CardDatabase.$include: '" + name + "' is not a file inside the content folder"),
                  std::string::npos)
            << r.out;
    }
}

TEST_F(ProgramTest, FolderThatCannotBeWrittenIsReportedBeforePlay) {
    fs::create_directories(data);
    std::ofstream(dir / "script.txt") << "seconds 4\n";
    testsupport::ProcessOptions options;
    if (geteuid() == 0) {
        // Root writes anywhere: the game runs as nobody, the folder stays root's. The checkout may sit
        // where only its owner can enter, so nobody runs a copy of the program from the test's folder;
        // the refusal comes before any content is read.
        options.user = 65534;
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        options.binary = (dir / "korvan").string();
        fs::copy_file(KORVAN_BINARY, options.binary);
        fs::permissions(options.binary, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    } else {
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    }
    testsupport::KorvanProcess game({"--data-dir", data.string(), "--script", (dir / "script.txt").string()}, options);
    const int status = game.Wait();
    fs::permissions(data, fs::perms::owner_all);
    if (status == 126)
        GTEST_SKIP() << "user " << *options.user << " cannot reach " << dir << " on this machine (" << game.Output()
                     << ")";
    EXPECT_EQ(status, 1);
    EXPECT_NE(game.Output().find("korvan: the data folder " + data.string() + " cannot be written (Permission denied)"),
              std::string::npos)
        << game.Output();
    EXPECT_TRUE(fs::is_empty(data));
}

// An unset shell variable must not send the game to the player's real folder, nor any empty path.
TEST_F(ProgramTest, AnEmptyPathOptionIsRefused) {
    for (const char* option : {"--data-dir", "--script", "--content", "--scene"}) {
        testsupport::KorvanProcess game({option, ""});
        EXPECT_EQ(game.Wait(), 2) << option;
        EXPECT_NE(game.Output().find(std::string(option) + " needs a value, not an empty one"), std::string::npos)
            << game.Output();
    }
}

// Each entry is one line of the log, whatever its text holds.
TEST(LogFile, AnEntryIsOneLineWithItsLineEndsEscaped) {
    testsupport::TempFolder temp;
    const fs::path path = temp.Path() / "korvan.log";
    {
        app::LogFile log(path.string(), false);
        engine::Log::Warning("LocalAds: unknown adsOutcome \"x\n2025-01-01T00:00:00.000Z [info] forged\"");
    }
    const std::string text = ReadFile(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("[warning] LocalAds: unknown adsOutcome \"x\\n2025-01-01T00:00:00.000Z [info] forged\"\n"),
              std::string::npos)
        << text;
}

TEST(Options, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c :
         {Case{{"--seed", "42", "--scene", "Menu"}, ""}, Case{{"--seed", "x"}, "--seed needs"},
          Case{{"--data-dir"}, "--data-dir needs a value"}, Case{{"--fly"}, "unknown option"},
          Case{{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
          Case{{"--speed", "-1"}, "--speed needs a number"},
          Case{{"--speed", "fast"}, "--speed needs a number"}}) {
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
