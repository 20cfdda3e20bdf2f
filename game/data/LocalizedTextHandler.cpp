#include "game/data/LocalizedTextHandler.h"

#include "engine/platform/Random.h"
#include "game/core/DebugManager.h"

namespace game {

namespace {

struct StancePool {
    KorvanReadyStance stance;
    std::string_view tag;
};
constexpr StancePool kInterrogationStancePools[] = {
    {KorvanReadyStance::Polygraph, "Korvan_Polygraph_Intimidation"},
    {KorvanReadyStance::FistIntimidate, "Korvan_Fist_Intimidation"},
    {KorvanReadyStance::HandGunIntimidate, "Korvan_StradonMk2_Intimidation"},
    {KorvanReadyStance::NightstickIntimidate, "Korvan_Nightstick_Intimidation"},
    {KorvanReadyStance::PellatorMk1Intimidate, "Korvan_StradonMk1_Intimidation"},
};

}  // namespace

std::string LocalizedTextHandler::Draw(std::string_view tag) const {
    for (const TextPool& pool : interrogationPools)
        if (pool.tag == tag && !pool.lines.empty())
            return pool.lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.lines.size())))];
    DebugError("LocalizedTextHandler: the pool " + std::string(tag) + " is empty");
    return "";
}

std::string LocalizedTextHandler::GetRandomInterrogationString(KorvanReadyStance readyStance) {
    for (const StancePool& entry : kInterrogationStancePools)
        if (entry.stance == readyStance) return Draw(entry.tag);
    return "";
}

std::string LocalizedTextHandler::GetRandomPerpResponse(bool didSucceed, float couragePercentage) {
    std::string_view tag = "Perp_BottomFail";  // a value that is not a number falls here too
    if (didSucceed)
        tag = "Perp_Success";
    else if (couragePercentage >= 0.66f)
        tag = "Perp_TopFail";
    else if (couragePercentage >= 0.33f)
        tag = "Perp_MidFail";
    return Draw(tag);
}

}  // namespace game
