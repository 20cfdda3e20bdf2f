#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/CardEffect.h"
#include "game/core/CardEnums.h"
#include "game/core/PerpEnums.h"
#include "game/core/SecondaryEffects.h"
#include "game/presentation/WeaponName.h"

namespace game {

class PerpManager;
class PlayerCharacterManager;

// One queued action: a card the hero or a perp played, or a knocked-out perp's revive. Shared, never
// copied: the queue, the perp or hero that made it and the courage event hold the same object.
struct Move {
    int32_t moveCount = 0;          // ticks left; the move resolves when this is exactly 0
    int32_t originalMoveCount = 0;  // the count it was queued with; an interrupt goes back to it
    engine::Ref<PerpManager> originPerp;
    engine::Ref<PlayerCharacterManager> originPlayer;
    engine::Ref<PerpManager> targetPerp;  // for area moves the perp the area is centred on
    std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps;  // a dragged selection, in order
    engine::Ref<PlayerCharacterManager> targetPlayer;
    // A card's move holds the card level's own effect, so changes to the card reach the move.
    std::shared_ptr<CardEffect> moveEffect = std::make_shared<CardEffect>();
    AreaOfEffect areaOfEffect = AreaOfEffect::Single;
    int32_t missChance = 0;
    std::vector<SecondaryEffects> secondaryEffects;
    WeaponType weaponType = WeaponType::NotSet;
    WeaponName weaponName = WeaponName::NotSet;
    bool isKnockedOut = false;  // a knocked-out perp's revive, which outlives the drop of its other moves
    bool isWeakened = false;
    ModelAnimationState modelAnimState = ModelAnimationState::Ready;
    PerpTarget perpTarget = PerpTarget::None;
    KorvanReadyStance readyStance = KorvanReadyStance::None;
    EffectType effectType = EffectType::NotSet;
    std::string korvanVOClip;

    // Negative when this move sorts before other. The queue runs from the highest count to the lowest
    // and is scanned from its end, so on equal counts a dodge, and then the hero's move, is met first.
    int CompareTo(const Move& other) const;

    bool FromHero() const;
    bool FromPerp() const;
    bool IsDodge() const;
    // Whether the move names perps to hit: a target perp or a selection.
    bool AimedAtPerps() const;
};

using MovePtr = std::shared_ptr<Move>;

}  // namespace game
