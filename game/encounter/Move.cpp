#include "game/encounter/Move.h"

#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/hero/PlayerCharacterManager.h"

namespace game {

bool Move::FromHero() const {
    return static_cast<bool>(originPlayer);
}

bool Move::FromPerp() const {
    return static_cast<bool>(originPerp);
}

bool Move::IsDodge() const {
    return moveEffect && moveEffect->effectType == CardEffect::EffectType::Dodge;
}

bool Move::AimedAtPerps() const {
    return targetPerp.IsSet() || selectedPerps.has_value();
}

int Move::CompareTo(const Move& other) const {
    if (moveCount < other.moveCount) return 1;
    if (moveCount > other.moveCount) return -1;
    // Two dodges of one count have no order between them: "this is a dodge, so after" alone would put
    // each after the other, which no sort can honour.
    if (IsDodge() && other.IsDodge()) return 0;
    if (IsDodge()) return 1;
    if (other.IsDodge()) return -1;
    if (FromHero() && other.FromPerp()) {
        DebugLog("<color=yellow>Move from Origin player, other is from perp, returned 1</color>");
        return 1;
    }
    if (FromPerp() && other.FromHero()) {
        DebugLog("<color=yellow>Move from Origin perp, other is from player, returned -1</color>");
        return -1;
    }
    DebugLog("<color=yellow>Move not from perp or player, returning 0</color>");
    return 0;
}

}  // namespace game
