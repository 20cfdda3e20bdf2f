/*
 * Collects debug lines in the current engine's DebugLines system; the first line drawn in a new
 * frame empties the list beforehand.
 */
#include "engine/render/DebugLines.h"

#include "engine/loop/Time.h"

namespace engine {

void DebugLines::DrawLine(Vector3 start, Vector3 end, Color color) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    DebugLines& lines = engine->GetSystem<DebugLines>();
    if (lines.frame_ != Time::frameCount()) {
        lines.lines_.clear();
        lines.frame_ = Time::frameCount();
    }
    lines.lines_.push_back({start, end, color});
}

}  // namespace engine
