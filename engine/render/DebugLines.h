#pragma once
// Lines drawn for the authoring view only: kept for the frame they are drawn in, so that tests and
// tools can read them; the game's screen never shows them.
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Math.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
};

class DebugLines final : public EngineSystem {
public:
    explicit DebugLines(Engine&) {}

    // A line of the current frame; without an engine nothing is kept.
    static void DrawLine(Vector3 start, Vector3 end, Color color = {});
    // The lines of the last frame anything was drawn in.
    const std::vector<DebugLine>& Lines() const { return lines_; }
    int Frame() const { return frame_; }

private:
    std::vector<DebugLine> lines_;
    int frame_ = -1;
};

}  // namespace engine
