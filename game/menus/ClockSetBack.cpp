/*
 * Compares stored moments with the current epoch second, corrects those that lie in the future and
 * logs by how many seconds. DayHasChanged relies on the moment that MarkDay or its own earlier
 * calls left in the preferences.
 */
#include "game/menus/ClockSetBack.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameTimeManager.h"

namespace game {

int ClockSetBack::NotAfterNow(int storedEpoch, const std::string& what) {
    const int now = GameTimeManager::GetEpochTime();
    if (storedEpoch <= now) return storedEpoch;
    // Widened before the subtraction, so the difference cannot overflow an int.
    engine::Log::Warning("The device clock is " + std::to_string(static_cast<long long>(storedEpoch) - now) +
                         " seconds behind when " + what + " began; it is counted from now");
    return now;
}

bool ClockSetBack::DayHasChanged(int& storedDay, const std::string& markedAtKey, const std::string& what) {
    const int markedAt = engine::Preferences::GetInt(markedAtKey);
    const int now = GameTimeManager::GetEpochTime();
    if (markedAt > now) {
        engine::Log::Warning("The device clock is " + std::to_string(static_cast<long long>(markedAt) - now) +
                             " seconds behind the last look at " + what + "; that day goes on today");
        storedDay = GameTimeManager::GetDay();
        engine::Preferences::SetInt(markedAtKey, now);
        return false;
    }
    // Neither the day nor the stored moment is touched here, so the answer stays true until the
    // caller records the new day.
    if (storedDay != GameTimeManager::GetDay()) return true;
    // The latest moment the day was seen: a clock set back behind it is caught too.
    engine::Preferences::SetInt(markedAtKey, now);
    return false;
}

void ClockSetBack::MarkDay(const std::string& markedAtKey) {
    engine::Preferences::SetInt(markedAtKey, GameTimeManager::GetEpochTime());
}

}  // namespace game
