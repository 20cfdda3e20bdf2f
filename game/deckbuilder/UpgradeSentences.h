#pragma once
#include <optional>
#include <string>

#include "game/core/CardEffect.h"
#include "game/core/CardLevel.h"

namespace game {

// The words both upgrade screens show for a card's level row.
class UpgradeSentences {
public:
    // The sentence of the row's first secondary effect; "No Secondary Effect" when it has none.
    static std::string SecondaryEffect(const CardLevel* row);
    // The name of a main effect; none for the kinds whose label is left as it is.
    static std::optional<std::string> MainEffectName(CardEffect::EffectType type);
};

}  // namespace game
