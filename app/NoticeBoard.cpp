/*
 * Picks notices by serial number, either by the time since this board first saw them or by whether
 * they were already taken; the two ways keep separate state.
 */
#include "app/NoticeBoard.h"

#include "engine/platform/Notices.h"

namespace app {

std::vector<std::string> NoticeBoard::Current(double now) {
    std::vector<std::string> shown;
    std::map<long, double> seen;
    for (const engine::Notice& n : engine::Notices::Recent()) {
        auto it = firstSeen_.find(n.serial);
        double since = it == firstSeen_.end() ? now : it->second;
        // Expired notices keep their first time while still recent, so they don't reappear;
        // serials no longer recent drop out of the map.
        seen[n.serial] = since;
        if (now - since < kShownSeconds) shown.push_back(n.text);
    }
    firstSeen_ = std::move(seen);
    return shown;
}

std::vector<std::string> NoticeBoard::TakeNew() {
    std::vector<std::string> fresh;
    for (const engine::Notice& n : engine::Notices::Recent())
        if (n.serial > lastTaken_) {
            fresh.push_back(n.text);
            lastTaken_ = n.serial;
        }
    return fresh;
}

}  // namespace app
