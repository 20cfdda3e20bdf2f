/*
 * Checks reading, writing, moving and replacing files on a real temporary folder, with most weight
 * on what is left on disk when an operation stops half way. File reports each named step to a
 * process-wide fault injector, which can record the step or make it fail by returning true. The
 * interruption tests first learn the step names from a run that succeeds and then fail them one at
 * a time. Failures are checked through the return value, File::LastError and the lines that
 * LogCapture collects. The fixture removes the injector after each test.
 */
#include "engine/platform/File.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using namespace std::string_literals;

using testsupport::TempFolder;

// Reads without going through File, so marks and invalid sequences stay visible instead of being
// decoded. A file that cannot be opened gives an empty string.
std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class FileTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    // The injector is shared by the whole process and often captures locals of the test by
    // reference, so it must not stay installed after the test.
    void TearDown() override { File::SetFaultInjector(nullptr); }
    TempFolder folder;
};

TEST_F(FileTest, ReadingAMissingFileFailsWithThePathAndReason) {
    LogCapture log;
    const std::string path = folder / "absent.json";
    EXPECT_FALSE(File::Exists(path));
    EXPECT_EQ(File::ReadAllText(path), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_NE(File::LastError().find("No such file"), std::string::npos) << File::LastError();
}

TEST_F(FileTest, ExistsOnlyForFiles) {
    ASSERT_TRUE(File::WriteAllText(folder / "a.txt", "x"));
    EXPECT_TRUE(File::Exists(folder / "a.txt"));
    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(File::Exists(folder / "sub"));
}

TEST_F(FileTest, WriteStoresExactBytesWithoutMark) {
    // The two bytes C3 A9 are one character; comparing raw bytes shows that no byte order mark is
    // added and the newline is not translated.
    const std::string text = "Kor\xC3\xA9 {0}\n";
    ASSERT_TRUE(File::WriteAllText(folder / "t.txt", text));
    EXPECT_EQ(RawBytes(folder / "t.txt"), text);
    // Shorter than the 10 bytes already there, so a write that did not truncate would leave their
    // tail behind.
    ASSERT_TRUE(File::WriteAllText(folder / "t.txt", "short"));
    EXPECT_EQ(File::ReadAllText(folder / "t.txt"), "short");
}

TEST_F(FileTest, ReadHonoursByteOrderMarks) {
    const std::string euro = "\xE2\x82\xAC";
    const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
    // Stands in for input that cannot be decoded. A sequence cut short after a valid beginning
    // gives one mark, as E2 82 does. Bytes that cannot continue the sequence are marked one by
    // one, so ED A0 80 gives three and F4 90 80 80 gives four.
    const std::string bad = "\xEF\xBF\xBD";       // U+FFFD
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // The UTF-32 LE mark FF FE 00 00 begins with the UTF-16 LE mark FF FE, so the longer one has
    // to be tried first. U+1F600 less 0x10000 is 0xF600, which splits into the surrogates D83D and
    // DE00. The s suffix keeps embedded zero bytes, and some literals are split because a
    // following letter such as a would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"plain UTF-8", "a" + euro, "a" + euro},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a" +
             euro,
         "a" + euro},
        {"mark only", "\xEF\xBB\xBF", ""},
        {"UTF-16 LE",
         "\xFF\xFE"
         "a\0\xAC\x20\x3D\xD8\x00\xDE"s,
         "a" + euro + grin},
        {"UTF-16 BE", "\xFE\xFF\0a\x20\xAC\xD8\x3D\xDE\x00"s, "a" + euro + grin},
        {"UTF-32 LE", "\xFF\xFE\0\0a\0\0\0\xAC\x20\0\0\x00\xF6\x01\x00"s, "a" + euro + grin},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0a\0\0\x20\xAC\x00\x01\xF6\x00"s, "a" + euro + grin},
        {"UTF-16 lone surrogates",
         "\xFF\xFE\x3D\xD8"
         "a\0\x00\xDE"s,
         bad + "a" + bad},
        {"UTF-16 odd end",
         "\xFF\xFE"
         "a\0b"s,
         "a" + bad},
        {"UTF-32 beyond U+10FFFF", "\0\0\xFE\xFF\0\x11\0\0\0\0\0a"s, bad + "a"},
        {"stray continuation", "a\x80z", "a" + bad + "z"},
        {"overlong", "\xC0\xAF!", bad + bad + "!"},
        {"encoded surrogate", "\xED\xA0\x80", bad + bad + bad},
        {"cut-off sequence", "x\xE2\x82", "x" + bad},
        {"cut-off then ASCII",
         "\xF0\x9F\x98"
         "a",
         bad + "a"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
    };
    for (const Case& c : cases) {
        const std::string path = folder / "bom.txt";
        // Writing stores the bytes untouched, so one file can serve for all cases; the decoding
        // takes place on reading.
        ASSERT_TRUE(File::WriteAllText(path, c.bytes));
        EXPECT_EQ(File::ReadAllText(path), c.expected) << c.name;
    }
}

TEST_F(FileTest, MoveReplacesAndDeleteToleratesAbsence) {
    ASSERT_TRUE(File::WriteAllText(folder / "from", "new"));
    ASSERT_TRUE(File::WriteAllText(folder / "to", "old"));
    EXPECT_TRUE(File::Move(folder / "from", folder / "to"));
    EXPECT_FALSE(File::Exists(folder / "from"));
    EXPECT_EQ(File::ReadAllText(folder / "to"), "new");
    EXPECT_TRUE(File::Delete(folder / "to"));
    EXPECT_FALSE(File::Exists(folder / "to"));
    // Deleting what is already gone counts as success, so callers need not ask first.
    EXPECT_TRUE(File::Delete(folder / "to"));

    // Both names are gone by now, so the move fails for want of a source, and the log names that
    // source.
    LogCapture log;
    EXPECT_FALSE(File::Move(folder / "from", folder / "to"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder / "from"));
}

TEST_F(FileTest, SetAsideGivesAFileANameOfItsOwnAndNeverReplacesOne) {
    // The time stamp in the new name comes from the installed clock, so fixing the clock makes the
    // names predictable.
    DeviceClock::Set(std::make_shared<FakeClock>(1772712000));  // 2026-03-05 12:00:00 UTC
    const std::string save = folder / "savedData.qvd";
    const std::string first = folder / "savedData.damaged-20260305T120000Z.qvd";
    ASSERT_TRUE(File::WriteAllText(save, "one"));
    EXPECT_EQ(File::SetAside(save, "damaged"), first);
    EXPECT_FALSE(File::Exists(save));
    ASSERT_TRUE(File::WriteAllText(save, "two"));
    // Same label in the same second: the name is taken, so a number starting at 2 goes between the
    // stamp and the extension.
    EXPECT_EQ(File::SetAside(save, "damaged"), folder / "savedData.damaged-20260305T120000Z-2.qvd");
    EXPECT_EQ(File::ReadAllText(first), "one");
    EXPECT_EQ(File::ReadAllText(folder / "savedData.damaged-20260305T120000Z-2.qvd"), "two");
    // Without an extension the label and stamp simply end the name.
    ASSERT_TRUE(File::WriteAllText(folder / "notes", "three"));
    EXPECT_EQ(File::SetAside(folder / "notes", "old"), folder / "notes.old-20260305T120000Z");

    LogCapture log;
    EXPECT_EQ(File::SetAside(save, "damaged"), std::nullopt);  // nothing there any more
    EXPECT_TRUE(log.Contains(LogLevel::Error, save));
    ASSERT_TRUE(File::WriteAllText(save, "four"));
    // With the rename refused the file must stay under its own name, contents intact.
    File::SetFaultInjector([](std::string_view step) { return step == "aside.rename"; });
    EXPECT_EQ(File::SetAside(save, "damaged"), std::nullopt);
    EXPECT_EQ(File::ReadAllText(save), "four");
    // TearDown resets only the fault injector, so the clock is put back here.
    DeviceClock::Set(nullptr);
}

TEST_F(FileTest, SizeIsToldWithoutReadingAndOnlyForFiles) {
    ASSERT_TRUE(File::WriteAllText(folder / "f", std::string(3000, 'x')));
    EXPECT_EQ(File::Size(folder / "f"), 3000u);
    LogCapture log;
    EXPECT_EQ(File::Size(folder / "missing"), std::nullopt);
    EXPECT_EQ(File::Size(folder / ""), std::nullopt);  // a folder
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder / "missing"));
}

TEST_F(FileTest, ReplaceKeepsOldAsBackup) {
    const std::string save = folder / "save.json", next = folder / "save.json.new",
                      backup = folder / "save.json.bak";
    ASSERT_TRUE(File::WriteAllText(next, "first"));
    ASSERT_TRUE(File::Replace(next, save, backup));  // no destination yet: a plain rename
    EXPECT_EQ(File::ReadAllText(save), "first");
    EXPECT_FALSE(File::Exists(backup));

    // Each round moves the current contents to the backup: after "second" the backup holds
    // "first", after "third" it holds "second". Only one older version is kept.
    for (const char* text : {"second", "third"}) {
        ASSERT_TRUE(File::WriteAllText(next, text));
        ASSERT_TRUE(File::Replace(next, save, backup));
    }
    EXPECT_EQ(File::ReadAllText(save), "third");
    EXPECT_EQ(File::ReadAllText(backup), "second");
    EXPECT_FALSE(File::Exists(next));

    ASSERT_TRUE(File::WriteAllText(next, "fourth"));
    // An empty backup path means no backup is made, and one from an earlier call is left as it
    // was.
    ASSERT_TRUE(File::Replace(next, save, ""));
    EXPECT_EQ(File::ReadAllText(save), "fourth");
    EXPECT_EQ(File::ReadAllText(backup), "second");

    LogCapture log;
    EXPECT_FALSE(File::Replace(next, save, backup));  // source gone
    EXPECT_TRUE(log.Contains(LogLevel::Error, next));
}

// Runs an operation that must succeed and returns the names of the steps it reported, in order.
// Returning false from the injector lets each step go ahead. The injector writes to a local
// vector, so it is removed before the function returns; this also drops any injector the caller
// had installed.
std::vector<std::string> StepsOf(const std::function<bool()>& operation) {
    std::vector<std::string> steps;
    File::SetFaultInjector([&](std::string_view step) {
        steps.emplace_back(step);
        return false;
    });
    EXPECT_TRUE(operation());
    File::SetFaultInjector(nullptr);
    return steps;
}

TEST_F(FileTest, InterruptedReplaceAlwaysLeavesAWholeFile) {
    const std::string save = folder / "save.json", next = folder / "save.json.new",
                      backup = folder / "save.json.bak";
    // Clears the injector first, or the fault from the previous round could also hit these deletes
    // and writes. The three different texts let the checks below tell which version a name holds.
    auto prepare = [&] {
        File::SetFaultInjector(nullptr);
        // An interrupted run may leave save and backup as two names of one file; start apart.
        for (const std::string& path : {save, next, backup}) File::Delete(path);
        EXPECT_TRUE(File::WriteAllText(save, "old"));
        EXPECT_TRUE(File::WriteAllText(backup, "older"));
        EXPECT_TRUE(File::WriteAllText(next, "new"));
    };
    prepare();
    const std::vector<std::string> steps = StepsOf([&] { return File::Replace(next, save, backup); });
    // The order is what protects the data. The old contents get their second name before the
    // rename puts the new ones in place, and save itself keeps its name until the rename swaps it.
    // Between the first two steps there is no backup, but save is still whole.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"replace.unlink-backup", "replace.link-backup", "replace.rename",
                                        "replace.sync-folder"}));

    for (const std::string& stop : steps) {
        prepare();
        File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        LogCapture log;
        // A fault in the last step, the folder sync, also returns false although the rename may
        // already have happened, so the checks below accept either contents in save.
        EXPECT_FALSE(File::Replace(next, save, backup)) << stop;
        EXPECT_NE(File::LastError().find(stop), std::string::npos) << File::LastError();
        File::SetFaultInjector(nullptr);

        // Existence is asked first because reading a missing file is an error that gets logged.
        const std::optional<std::string> now = File::Exists(save) ? File::ReadAllText(save) : std::nullopt;
        const std::optional<std::string> kept =
            File::Exists(backup) ? File::ReadAllText(backup) : std::nullopt;
        const bool saveWhole = now == "old" || now == "new";
        // "older" does not count: if that were all that remained, the current contents would be
        // lost.
        const bool backupWhole = kept == "old" || kept == "new";
        EXPECT_TRUE(saveWhole || backupWhole) << stop;
        // The new contents are never lost either: still the source, or already the destination.
        EXPECT_TRUE(now == "new" || File::ReadAllText(next) == "new") << stop;
    }
}

TEST_F(FileTest, InterruptedWriteReportsTheStep) {
    const std::string path = folder / "w.txt";
    // A plain write works on the target itself, with no rename, so a cut can leave the target
    // incomplete; here it is only required that the failure is reported.
    const std::vector<std::string> steps = StepsOf([&] { return File::WriteAllText(path, "data"); });
    EXPECT_EQ(steps, (std::vector<std::string>{"write.open", "write.data", "write.sync"}));
    for (const std::string& stop : steps) {
        File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        LogCapture log;
        EXPECT_FALSE(File::WriteAllText(path, "data"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, stop));
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    }
}

// A sync that fails, even with EINVAL (a file system or device that cannot sync), fails the write: the
// orderings a save relies on would not hold there.
TEST_F(FileTest, ASyncThatFailsIsAFailedWrite) {
    // /dev/null accepts the open and the write but refuses fsync, which reaches the sync failure
    // without the injector.
    LogCapture log;
    EXPECT_FALSE(File::WriteAllText("/dev/null", "x"));
    EXPECT_EQ(File::LastError(), "File: cannot sync '/dev/null': Invalid argument");
    EXPECT_EQ(log.Count(LogLevel::Error, "/dev/null"), 1) << "logged once";
}

// Where a link stands in place of a file the game writes, the write is refused and the link's target
// is left as it was.
TEST_F(FileTest, WritesNeverFollowALink) {
    // The target lies in a second folder, so only following the link could change it.
    TempFolder elsewhere;
    ASSERT_TRUE(File::WriteAllText(elsewhere / "target", "keep me"));
    std::filesystem::create_symlink(elsewhere / "target", folder / "link");
    LogCapture log;
    EXPECT_FALSE(File::WriteAllText(folder / "link", "overwritten"));
    EXPECT_NE(File::LastError().find("a link is in its place, and links are not followed"), std::string::npos)
        << File::LastError();
    // The link occupies its name even though it is not a regular file, so the new file goes to the
    // next free one; the empty extension leaves the number at the end.
    EXPECT_EQ(File::WriteNew(folder / "link", "", "more"), folder / "link-2");
    EXPECT_EQ(RawBytes(elsewhere / "target"), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
}

// Outside text is read only up to a bound, checked as it comes, so a device without end is refused too.
TEST_F(FileTest, ABoundedReadRefusesWhatIsLarger) {
    // The bound is inclusive: 1000 bytes pass a limit of 1000 and fail a limit of 999.
    ASSERT_TRUE(File::WriteAllText(folder / "f", std::string(1000, 'x')));
    EXPECT_EQ(File::ReadAllText(folder / "f", 1000), std::string(1000, 'x'));
    LogCapture log;
    EXPECT_EQ(File::ReadAllText(folder / "f", 999), std::nullopt);
    // A device reports no useful size, so a check of the size beforehand would let /dev/zero
    // through; only counting the bytes as they arrive ends this read.
    EXPECT_EQ(File::ReadAllText("/dev/zero", 1 << 20), std::nullopt);
    EXPECT_EQ(File::LastError(), "File: '/dev/zero' holds more than 1048576 bytes; it is not read");
}

// Folders are made one level at a time, each synced into its parent before the next level or any file
// goes in it: a power loss cannot take a folder that has held an acknowledged file.
TEST_F(FileTest, NewFoldersAreMadeDurableInTheirParents) {
    const std::string deep = folder / "a/b";
    std::vector<std::string> made;
    // Notes with each step the deepest folder that exists at that moment. The folder b is tested
    // first because a exists whenever b does.
    File::SetFaultInjector([&](std::string_view step) {
        made.push_back(std::string(step) + (std::filesystem::exists(folder / "a/b")   ? " b"
                                            : std::filesystem::exists(folder / "a") ? " a"
                                                                                    : ""));
        return false;
    });
    ASSERT_TRUE(File::CreateFolder(deep));
    // The injector is asked before a step runs, so the first "folder.create" sees neither folder.
    // The sync for a comes before the creation of b, which is the order that makes a durable
    // before anything is put in it.
    EXPECT_EQ(made, (std::vector<std::string>{"folder.create", "folder.sync-parent a", "folder.create a",
                                              "folder.sync-parent b"}));
    made.clear();
    EXPECT_TRUE(File::CreateFolder(deep));  // there already: nothing to do
    EXPECT_TRUE(made.empty());

    for (const char* stop : {"folder.create", "folder.sync-parent"}) {
        // With the folders in place there would be no steps to fail, so they are removed for each
        // fault.
        std::filesystem::remove_all(folder / "a");
        File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        LogCapture log;
        EXPECT_FALSE(File::CreateFolder(deep)) << stop;
        EXPECT_NE(File::LastError().find(stop), std::string::npos) << File::LastError();
    }
}

// A new file appears whole under a name nothing else holds, or not at all.
TEST_F(FileTest, WriteNewTakesAFreeNameAndLeavesNothingWhenCut) {
    // The base and the extension are passed apart so that a number can go between them: Log.txt,
    // then Log-2.txt.
    const std::string base = folder / "Log";
    EXPECT_EQ(File::WriteNew(base, ".txt", "one"), folder / "Log.txt");
    EXPECT_EQ(File::WriteNew(base, ".txt", "two"), folder / "Log-2.txt");
    EXPECT_EQ(File::ReadAllText(folder / "Log.txt"), "one");
    EXPECT_EQ(File::ReadAllText(folder / "Log-2.txt"), "two");
    const std::vector<std::string> steps = StepsOf([&] { return File::WriteNew(base, ".txt", "three").has_value(); });
    // Data and sync come before the rename, so the final name appears only once the contents are
    // complete on disk.
    EXPECT_EQ(steps, (std::vector<std::string>{"write.data", "write.sync", "new.rename", "new.sync-folder"}));
    // The folder sync is left out because by then the rename has given the file its name.
    for (const char* stop : {"write.data", "write.sync", "new.rename"}) {
        File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        LogCapture log;
        EXPECT_EQ(File::WriteNew(base, ".txt", "four"), std::nullopt) << stop;
        // Three files come from the successful writes, the last of them made inside StepsOf; a
        // leftover working file would make four.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "")) ++files;
        EXPECT_EQ(files, 3) << stop;
    }
}

// Hard links cannot cross file systems; the backup is then copied. Runs only where a second
// file system is at hand.
TEST_F(FileTest, ReplaceCopiesBackupWhenLinkingIsImpossible) {
    // On Linux /dev/shm is usually a file system in memory, separate from the one with the
    // temporary folder.
    TempFolder other("/dev/shm");
    struct stat a {
    }, b{};
    // Equal st_dev values mean one file system, where a hard link would work and the copy would
    // not be reached, so the test is skipped.
    if (!other.Ok() || ::stat((folder / "").c_str(), &a) != 0 || ::stat((other / "").c_str(), &b) != 0 ||
        a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    // save and next share a folder because a rename cannot cross file systems either; only the
    // backup lies on the other one.
    const std::string save = other / "save.json", next = other / "save.json.new",
                      backup = folder / "save.json.bak";
    ASSERT_TRUE(File::WriteAllText(save, "old"));
    ASSERT_TRUE(File::WriteAllText(next, "new"));
    const std::vector<std::string> steps = StepsOf([&] { return File::Replace(next, save, backup); });
    EXPECT_NE(std::find(steps.begin(), steps.end(), "replace.copy-backup"), steps.end());
    EXPECT_EQ(File::ReadAllText(save), "new");
    EXPECT_EQ(File::ReadAllText(backup), "old");
}

}  // namespace
}  // namespace engine
