/*
 * Describes one judge as a plain value of stats and a type, with a visitor that exposes each field
 * by name and a name table for the type's enumerators.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace game {

// Carried with a card; nothing in the game reads it.
struct StreetJudge {
    // The numbers are fixed explicitly, so reordering the enumerators does not change their
    // values.
    enum class StreetJudgeType : int32_t { Tech = 0, Medi = 1, Psy = 2, Riot = 3, Wallys = 4 };

    std::string streetJudgeName;
    StreetJudgeType streetJudgeType = StreetJudgeType::Tech;
    int32_t xp = 0;
    int32_t level = 0;
    int32_t hp = 0;
    float hpOverTime = 0;
    int32_t ap = 0;
    float apOverTime = 0;
    float activeTime = 0;
    float accuracyPercentage = 0;

    template <class V>
    void Reflect(V& v) {
        v("streetJudgeName", streetJudgeName);
        v("streetJudgeType", streetJudgeType);
        v("xp", xp);
        v("level", level);
        v("hp", hp);
        v("hpOverTime", hpOverTime);
        v("ap", ap);
        v("apOverTime", apOverTime);
        v("activeTime", activeTime);
        v("accuracyPercentage", accuracyPercentage);
    }
};

}  // namespace game

// Stands outside the namespace, hence the full qualification. A new enumerator needs its own entry
// here, or it has no text name.
ENGINE_ENUM_NAMES(game::StreetJudge::StreetJudgeType, {game::StreetJudge::StreetJudgeType::Tech, "Tech"},
                  {game::StreetJudge::StreetJudgeType::Medi, "Medi"},
                  {game::StreetJudge::StreetJudgeType::Psy, "Psy"},
                  {game::StreetJudge::StreetJudgeType::Riot, "Riot"},
                  {game::StreetJudge::StreetJudgeType::Wallys, "Wallys"});
