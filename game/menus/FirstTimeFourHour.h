#pragma once
#include "game/menus/FirstTimeDaily.h"

namespace game {

// The first-time hint of the shop's free four-hour gift, which behaves as the daily pack's.
class FirstTimeFourHour : public FirstTimeDaily {};

}  // namespace game
