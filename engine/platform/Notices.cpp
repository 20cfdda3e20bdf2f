/*
 * Keeps the last few posted texts in one static list.
 */
#include "engine/platform/Notices.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct NoticeList {
    std::vector<Notice> recent;
    long serial = 0;
};

NoticeList& List() {
    static NoticeList list;
    return list;
}
}  // namespace

void Notices::Post(std::string_view text) {
    Log::Warning(text);
    NoticeList& list = List();
    list.recent.push_back({std::string(text), ++list.serial});
    // One post adds one entry, so dropping the oldest is enough: a fifth post pushes out the
    // first.
    if (list.recent.size() > kKept) list.recent.erase(list.recent.begin());
}

const std::vector<Notice>& Notices::Recent() { return List().recent; }

// The serial runs on.
void Notices::Clear() { List().recent.clear(); }

}  // namespace engine
