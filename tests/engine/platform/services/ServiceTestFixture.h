#pragma once
// A fresh engine, data folder, default settings and fake clock for each service test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Settings.h"
#include "tests/support/TempFolder.h"

namespace engine {

class ServiceTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        previousDataPath_ = Application::persistentDataPath();
        Application::SetPersistentDataPath(DataFolder());
        Settings::OpenDefaults();
        DeviceClock::Set(clock);
    }
    void TearDown() override {
        DeviceClock::Set(nullptr);
        Settings::Reset();
        Application::SetPersistentDataPath(previousDataPath_);
    }

    std::string DataFolder() const { return folder.Path().string(); }

    // Writes a file under the data folder, making its folders.
    void WriteFile(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string ReadFile(const std::string& relative) const {
        std::ifstream in(folder.Path() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(folder.Path() / relative);
    }

    // Each line of the event log, parsed with member order kept; a line that does not parse fails the test.
    std::vector<nlohmann::ordered_json> EventLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::istringstream in(ReadFile("events.jsonl"));
        for (std::string line; std::getline(in, line);) {
            nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }

    testsupport::TempFolder folder;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1700000000.0);
    Engine engine;

private:
    std::string previousDataPath_;
};

}  // namespace engine
