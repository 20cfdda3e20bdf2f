/*
 * Resizes, writes and reads a line's points, checking indexes against the current count.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0, since casting it to size_t would ask for a huge size.
    positions.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

bool LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on " + gameObject()->Path() + ": no point " + std::to_string(index) +
                   " of " + std::to_string(positionCount()));
        return false;
    }
    positions[static_cast<size_t>(index)] = position;
    return true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged.
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

}  // namespace engine
