#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "fuzz/support/SceneReaderInput.h"
#include "game/GameTypes.h"

namespace {

// Every input the scene and table reader's fuzz target found a fault with, read as the target reads it.
TEST(SceneReader, ReadsEveryInputTheFuzzerFoundAFaultWith) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::Engine e;
    engine::LogCapture quiet;
    const fuzzing::ShippedContent content = fuzzing::ReadShippedContent(KORVAN_CONTENT_DIR);
    ASSERT_FALSE(content.tableTypes.empty());
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KORVAN_TEST_FIXTURES "/fuzz/scene")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(fuzzing::CheckSceneReaderInput(bytes, content), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
