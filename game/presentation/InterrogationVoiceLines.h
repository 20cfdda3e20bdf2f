#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CardEnums.h"
#include "game/presentation/AudioManager.h"

namespace game {

// The recorded take of an interrogation line: element `index` of the stance's clip array.
struct InterrogationTake {
    std::vector<std::string> AudioManager::*clips = nullptr;
    size_t index = 0;
};

// The hero's interrogation lines that have a voice, by stance, in take order. Texts match character for
// character: three carry an en dash, three two spaces after a full stop.
class InterrogationVoiceLines {
public:
    // No take (null clips) for another stance or a text that matches none of the stance's lines.
    static InterrogationTake Find(KorvanReadyStance stance, std::string_view text);
    static const std::vector<std::string_view>& Lines(KorvanReadyStance stance);
};

}  // namespace game
