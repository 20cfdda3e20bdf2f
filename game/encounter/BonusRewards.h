#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

enum class BonusRewardType : int32_t {
    Credits = 0,
    InterrogationCard = 1,
    MediPack = 2,
    ArmourPack = 3,
    Grenades = 4
};

// A code alert's optional bonus. Held by shared pointer; an alert without a bonus carries none.
struct BonusRewards {
    BonusRewardType bonusRewardType = BonusRewardType::Credits;
    int32_t bonusRewardAmount = 0;

    template <class V>
    void Reflect(V& v) {
        v("bonusRewardType", bonusRewardType);
        v("bonusRewardAmount", bonusRewardAmount);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::BonusRewardType, {game::BonusRewardType::Credits, "Credits"},
                  {game::BonusRewardType::InterrogationCard, "InterrogationCard"},
                  {game::BonusRewardType::MediPack, "MediPack"},
                  {game::BonusRewardType::ArmourPack, "ArmourPack"},
                  {game::BonusRewardType::Grenades, "Grenades"});
