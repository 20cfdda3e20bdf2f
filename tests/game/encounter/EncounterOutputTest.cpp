#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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
    void TearDown() override { engine::DeviceClock::Set(nullptr); }
};

}  // namespace

TEST(EncounterOutput, FileNameJoinsTheTimeWithoutSeparators) {
    EXPECT_EQ(EncounterOutput::LogFileName(9, 5, 3, 7, 2017), "Log_95372017.txt");
    EXPECT_EQ(EncounterOutput::LogFileName(23, 59, 31, 12, 2024), "Log_235931122024.txt");
    EXPECT_EQ(EncounterOutput::LogFileName(0, 0, 1, 1, 2020), "Log_00112020.txt");
}

// Every line, each with a line end, into the data folder; the list is kept, and a second write in the
// same minute replaces the first.
TEST_F(EncounterOutputFile, WritesEveryLineToTheDataFolder) {
    output->createLogs = true;
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, (folder.Path() / "Log_95372017.txt").string());
    EXPECT_EQ(engine::File::ReadAllText(output->logFile),
              "--- Players move triggered ---\n--- Players move ended ---\n");
    EXPECT_EQ(output->encounterLogList.size(), 2u);
    output->AddToLog("Perp 0 has been killed");
    output->PrintOutLog();
    EXPECT_EQ(engine::File::ReadAllText(output->logFile),
              "--- Players move triggered ---\n--- Players move ended ---\nPerp 0 has been killed\n");
}

TEST_F(EncounterOutputFile, WritesNothingUnlessAsked) {
    output->logFile = "earlier";
    output->PrintOutLog();
    EXPECT_EQ(output->logFile, "earlier");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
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
