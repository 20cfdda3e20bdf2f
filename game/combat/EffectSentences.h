#pragma once
#include <string>
#include <string_view>

#include "game/core/SecondaryEffects.h"

namespace game {

class NameplateManager;
struct Move;

// The sentences that tell a secondary effect's start and end in the fight's messages, one row per
// effect type. Nothing in the fight depends on them.
class EffectSentences {
public:
    // When the effect's roll succeeded on `plate` for `move`; `blocked` when an immunity stopped it.
    static void Started(const NameplateManager& plate, const SecondaryEffects& entry, const Move& move,
                        bool blocked);
    // When the last running entry of the type ended on the plate.
    static void Ended(const NameplateManager& plate, SecondaryEffectType type);
    // The word for a running effect, as the fighters' panel lists it; empty for one the panel leaves out.
    static std::string_view Word(SecondaryEffectType type);
};

}  // namespace game
