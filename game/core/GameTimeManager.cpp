#include "game/core/GameTimeManager.h"

namespace game {

int GameTimeManager::GetEpochTime() {
    // The engine's clock already counts from 1970 and truncates and saturates to 32 bits.
    return engine::DeviceClock::EpochSeconds32();
}

int GameTimeManager::GetDay() {
    return engine::DeviceClock::LocalNow().day;
}

engine::DateTime GameTimeManager::GetTimeFromEpochTime(int epochSeconds) {
    return engine::DeviceClock::ToDateTime(static_cast<double>(epochSeconds), 0);
}

std::string GameTimeManager::GetFormattedStringFromEpochTime(int seconds) {
    const engine::DateTime time = GetTimeFromEpochTime(seconds);
    return engine::DeviceClock::ShortDateText(time) + " " + engine::DeviceClock::ShortTimeText(time);
}

}  // namespace game
