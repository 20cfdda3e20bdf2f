#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"

namespace engine {

// One sound started by an audio source.
struct AudioPlay {
    int frame = 0;
    double time = 0;     // game time
    std::string source;  // path of the source's object, "Audio/Music"
    std::string clip;
    bool oneShot = false;
    float volume = 1;  // what it plays at: the source's volume, times the scale for a one-shot
    bool muted = false;
    bool loop = false;  // a one-shot never loops
};

// Every play of the engine's audio sources, in order, for tests and the front end.
class AudioRecorder final : public EngineSystem {
public:
    explicit AudioRecorder(Engine&) {}

    void Record(AudioPlay play) { plays_.push_back(std::move(play)); }
    const std::vector<AudioPlay>& Plays() const { return plays_; }
    // Clip names in play order.
    std::vector<std::string> ClipNames() const;
    int Count(std::string_view clip) const;
    void Clear() { plays_.clear(); }

private:
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
