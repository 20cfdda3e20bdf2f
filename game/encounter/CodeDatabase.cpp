/*
 * Checks a table of alert families as it loads, after the base class has done its own Awake. Each
 * variant is tested for what the map must draw from it, and a failed test is logged but nothing is
 * removed or corrected. A null family is skipped.
 */
#include "game/encounter/CodeDatabase.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace game {

void CodeDatabase::Awake() {
    RegistryTable::Awake();
    const std::string table = "CodeDatabase " + std::to_string(databaseID);
    if (databaseID < 0 || databaseID > 0x7FFF)
        engine::Log::Error(table + ": database id is outside 0 to 32767 and names no global id");
    // The map draws a noun, a backdrop and distinct perps from these lists; an alert that cannot be
    // drawn is reported when its table loads.
    for (const auto& family : baseCode) {
        if (!family) continue;
        for (size_t i = 0; i < family->code.codeDetails.size(); ++i) {
            const CodeDetails& d = family->code.codeDetails[i];
            const std::string where = table + ": alert " + std::to_string(family->id) + " variant " +
                                      std::to_string(i) + " (" + d.offence + ")";
            if (d.criminals.empty()) engine::Log::Error(where + " names no criminals");
            if (d.environmentIdentifiers.empty()) engine::Log::Error(where + " has no environments");
            if (d.maxPerpAmount < d.minPerpAmount)
                engine::Log::Error(where + " has a perp count range that ends before it starts");
            // The upper end of the range is left out: 3 to 6 asks for at most 5 perps, while 3 to
            // 3 asks for 3. Repeated ids count once through the set.
            const int most = std::max(d.minPerpAmount, d.maxPerpAmount - 1);
            const std::set<int> distinct(d.perpIdPools.begin(), d.perpIdPools.end());
            if (static_cast<int>(distinct.size()) < most)
                engine::Log::Error(where + " draws up to " + std::to_string(most) + " perps from " +
                                   std::to_string(distinct.size()) + " distinct perp ids");
        }
    }
}

}  // namespace game
