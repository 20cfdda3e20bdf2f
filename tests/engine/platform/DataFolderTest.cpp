/*
 * Checks where the game's data folder is placed, that it is created durably, and which language
 * the locale variables select. ResolveDataFolderFrom and LanguageFromLocale take their settings as
 * arguments, so the tests needn't touch the real environment. Folders are made on disk inside a
 * TempFolder, and File's fault injector records the steps or makes one of them fail.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a new folder under the system's temporary path and removes it with all its contents at the
// end of the scope. If it can't be made, the path stays empty, so a test asks Ok before using
// Path.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the X characters, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "korvan-data-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool Ok() const { return !path_.empty(); }
    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

TEST(DataFolder, ChoosesOverrideThenXdgThenHomeAndCreatesIt) {
    TempFolder temp;
    ASSERT_TRUE(temp.Ok());
    const std::string root = temp.Path();
    struct Case {
        std::optional<std::string> overrideDir;
        std::string xdg, home, expected;
    };
    // An override is used as given, only tidied, while the other two get a folder name added. An
    // empty override counts as none, and a relative XDG path is passed over for home. Rows sharing
    // a result also show that an existing folder is accepted.
    const Case cases[] = {
        {root + "/given/./deep/", root + "/xdg", root + "/home", root + "/given/deep"},
        {std::nullopt, root + "/xdg", root + "/home", root + "/xdg/korvan"},
        {std::string(), root + "/xdg/", root + "/home", root + "/xdg/korvan"},
        {std::nullopt, "relative/xdg", root + "/home", root + "/home/.local/share/korvan"},
        {std::nullopt, "", root + "/home", root + "/home/.local/share/korvan"},
    };
    for (const Case& c : cases) {
        const std::string folder = ResolveDataFolderFrom(c.overrideDir, c.xdg, c.home);
        EXPECT_EQ(folder, c.expected);
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
}

TEST(DataFolder, FileInTheWayIsReported) {
    TempFolder temp;
    ASSERT_TRUE(temp.Ok());
    const std::string blocker = temp.Path() + "/blocker";
    ASSERT_TRUE(File::WriteAllText(blocker, "x"));
    LogCapture log;
    EXPECT_EQ(ResolveDataFolderFrom(blocker, "", ""), "");
    // Here the file stands where a parent folder is needed; both calls must log an error that
    // names it.
    EXPECT_EQ(ResolveDataFolderFrom(blocker + "/inner", "", ""), "");
    EXPECT_EQ(log.Count(LogLevel::Error, blocker), 2);
}

// A first start's folder, and each new folder above it, is synced into its parent before the game goes
// on: cut off before that, the start fails, so nothing is played or saved in a folder a power loss could
// take. The save's own steps (File's tests) then make each file durable in it.
TEST(DataFolder, AFirstStartsFolderIsDurableBeforeAnythingIsSavedInIt) {
    TempFolder temp;
    ASSERT_TRUE(temp.Ok());
    const std::string home = temp.Path() + "/home";
    ASSERT_TRUE(fs::create_directory(home));
    std::vector<std::string> steps;
    // Returning false lets each step go on, so this run only records. Three folders are missing,
    // .local, share and korvan, each with a create and a sync: six steps.
    File::SetFaultInjector([&](std::string_view step) {
        steps.emplace_back(step);
        return false;
    });
    const std::string folder = ResolveDataFolderFrom(std::nullopt, "", home);
    ASSERT_EQ(folder, home + "/.local/share/korvan");
    EXPECT_EQ(steps, (std::vector<std::string>{"folder.create", "folder.sync-parent", "folder.create",
                                               "folder.sync-parent", "folder.create", "folder.sync-parent"}));
    for (size_t stop = 0; stop < steps.size(); ++stop) {
        // Each round must start with no folder there, or steps would drop out and the count would
        // no longer meet stop.
        fs::remove_all(home + "/.local");
        size_t step = 0;
        // Fails one step only: with stop at 1 the first create succeeds and its sync fails. Later
        // steps would succeed, so the failure itself must end the start.
        File::SetFaultInjector([&](std::string_view) { return step++ == stop; });
        LogCapture log;
        EXPECT_EQ(ResolveDataFolderFrom(std::nullopt, "", home), "") << stop;
    }
    // The last injector refers to variables of the loop, which are gone by now, so it must not be
    // called again.
    File::SetFaultInjector(nullptr);
}

TEST(DataFolder, LanguageFromLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first variable that is set decides, and only the part before the country, encoding or
    // modifier counts, in either case: "pt_BR.UTF-8@euro" is read as pt. Unknown languages give
    // English.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "German"},
        {"", "", "en_US", "English"},
        {"fr_CA.UTF-8", "de_DE", "es_ES", "French"},  // LC_ALL wins
        {"", "it_IT", "es_ES", "Italian"},            // then LC_MESSAGES
        {"", "", "pt_BR.UTF-8@euro", "Portuguese"},
        {"", "", "ES", "Spanish"},
        {"", "", "ru_RU.KOI8-R", "Russian"},
        {"", "", "ja_JP.eucJP", "Japanese"},
        {"", "", "ko_KR.UTF-8", "Korean"},
        {"", "", "zh_TW.UTF-8", "Chinese"},
        {"", "", "nl_BE", "Dutch"},
        {"", "", "pl_PL", "Polish"},
        {"", "", "tr_TR.UTF-8", "Turkish"},
        {"C", "", "de_DE.UTF-8", "English"},  // a set LC_ALL of "C" still decides
        {"", "", "POSIX", "English"},
        {"", "", "C.UTF-8", "English"},
        {"", "", "xx_YY", "English"},
        {"", "", "", "English"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

}  // namespace
}  // namespace engine
