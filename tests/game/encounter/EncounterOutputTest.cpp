#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "game/encounter/EncounterOutput.h"
#include "tests/support/TempFolder.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

struct EncounterOutputFile : ::testing::Test {
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
    EncounterOutput* output = engine::GameObject::Create("EncounterOutput")->AddComponent<EncounterOutput>();
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();

    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // 9:05 local on 3 July 2017, at UTC+2.
        clock->SetUtcSeconds(1499065500);  // 7:05 UTC
        clock->SetOffsetMinutes(120);
        engine::DeviceClock::Set(clock);
        output->AddToLog("--- Players move triggered ---");
        output->AddToLog("--- Players move ended ---");
    }
    void TearDown() override {
        engine::DeviceClock::Set(nullptr);
        engine::File::SetFaultInjector(nullptr);
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename());
        return names;
    }
};

}  // namespace

// Zero-padded, to the second: the times of the old unpadded names that shared one file are apart.
TEST(EncounterOutput, FileNamesAreTheLocalTimeToTheSecond) {
    struct Case {
        engine::DateTime time;
        const char* stem;
    };
    for (const Case& c : {Case{{2017, 7, 3, 9, 5, 0}, "Log_20170703-090500"},
                          Case{{2024, 12, 1, 1, 23, 0}, "Log_20241201-012300"},
                          Case{{2024, 2, 11, 12, 3, 0}, "Log_20240211-120300"},
                          Case{{2024, 12, 31, 23, 59, 59}, "Log_20241231-235959"}})
        EXPECT_EQ(EncounterOutput::LogFileStem(c.time), c.stem);
}

// Every line, each with a line end, into a file of its own; the list is kept, so a later fight's file
// holds the earlier lines too, and fights in the same second are numbered rather than overwritten.
TEST_F(EncounterOutputFile, EachFightWritesAFileOfItsOwn) {
    output->createLogs = true;
    const std::string first = "--- Players move triggered ---\n--- Players move ended ---\n";
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, folder / "Log_20170703-090500.txt");
    EXPECT_EQ(engine::File::ReadAllText(output->logFile), first);
    EXPECT_EQ(output->encounterLogList.size(), 2u);
    output->AddToLog("Perp 0 has been killed");
    output->PrintOutLog();
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, folder / "Log_20170703-090500-3.txt");
    EXPECT_EQ(engine::File::ReadAllText(folder / "Log_20170703-090500.txt"), first);
    EXPECT_EQ(engine::File::ReadAllText(folder / "Log_20170703-090500-2.txt"), first + "Perp 0 has been killed\n");
    EXPECT_EQ(Files().size(), 3u);
}

// A link planted at the log's name is left alone, and so is what it points at.
TEST_F(EncounterOutputFile, ALinkAtTheNameIsNeitherFollowedNorReplaced) {
    testsupport::TempFolder elsewhere;
    const std::string target = elsewhere / "precious";
    ASSERT_TRUE(engine::File::WriteAllText(target, "keep me"));
    fs::create_symlink(target, folder.Path() / "Log_20170703-090500.txt");
    output->createLogs = true;
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, folder / "Log_20170703-090500-2.txt");
    EXPECT_EQ(engine::File::ReadAllText(target), "keep me");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "Log_20170703-090500.txt"));
}

// Cut off at any step (a kill, a full disk), a log is whole under its name or not there at all.
TEST_F(EncounterOutputFile, ALogCutOffAtAnyStepLeavesNoPartOfIt) {
    output->createLogs = true;
    for (const char* stop : {"write.data", "write.sync", "new.rename"}) {
        engine::File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        engine::LogCapture log;
        output->logFile = "earlier";
        output->PrintOutLog();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the battle log could not be written")) << stop;
        EXPECT_EQ(output->logFile, "earlier") << stop;
        EXPECT_TRUE(Files().empty()) << stop << ": " << *Files().begin();
    }
}

TEST_F(EncounterOutputFile, WritesNothingUnlessAsked) {
    output->logFile = "earlier";
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, "earlier");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// A file that cannot be written is reported; the caller goes on and the lines stay.
TEST_F(EncounterOutputFile, FailedWriteIsReportedAndChangesNothingElse) {
    engine::Application::SetPersistentDataPath((folder.Path() / "missing" / "folder").string());
    output->createLogs = true;
    engine::LogCapture log;
    output->PrintOutLog();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the battle log could not be written"));
    EXPECT_EQ(output->encounterLogList.size(), 2u);
}
