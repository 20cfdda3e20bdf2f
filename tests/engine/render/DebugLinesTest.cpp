#include "engine/render/DebugLines.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

using namespace engine;

namespace {

// Lines gather over a frame; the first line of a later frame clears them; a frame that draws nothing
// leaves the last ones readable; with no engine a line is dropped.
TEST(DebugLines, KeepsTheLinesOfTheLastFrameThatDrewAny) {
    DebugLines::DrawLine({0, 0, 0}, {1, 0, 0});  // no engine yet
    Engine engine;
    const DebugLines& lines = engine.GetSystem<DebugLines>();
    EXPECT_TRUE(lines.Lines().empty());
    DebugLines::DrawLine({0, 0, 0}, {1, 0, 0});
    DebugLines::DrawLine({0, 0, 0}, {0, 1, 0}, Color{1, 0, 0, 1});
    ASSERT_EQ(lines.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(lines.Lines()[1].end.y, 1);
    EXPECT_FLOAT_EQ(lines.Lines()[1].color.r, 1);
    const int drawnIn = lines.Frame();
    engine.RunFrame();
    EXPECT_EQ(lines.Lines().size(), 2u);
    EXPECT_EQ(lines.Frame(), drawnIn);
    DebugLines::DrawLine({5, 5, 5}, {6, 5, 5});
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(lines.Lines()[0].start.x, 5);
    EXPECT_GT(lines.Frame(), drawnIn);
}

}  // namespace
