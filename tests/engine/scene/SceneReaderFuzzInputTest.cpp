#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "fuzz/support/SceneReaderInput.h"
#include "game/GameTypes.h"

namespace {

// Every input the scene and table reader's fuzz target found a fault with: read as the target reads it,
// and its file read in every other way too.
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
        const std::string file = engine::File::DecodeText(bytes.substr(bytes.find('\n') + 1));
        EXPECT_EQ(fuzzing::CheckReading(file, "scene", content), "") << entry.path();
        for (const std::string& type : content.tableTypes)
            EXPECT_EQ(fuzzing::CheckReading(file, type, content), "") << entry.path() << " as " << type;
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
