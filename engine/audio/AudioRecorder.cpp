/*
 * Answers questions about the recorded plays by scanning them in order, so a clip played twice is
 * listed twice and counts as two.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

std::vector<std::string> AudioRecorder::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(plays_.size());
    for (const auto& p : plays_) names.push_back(p.clip);
    return names;
}

int AudioRecorder::Count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
}

}  // namespace engine
