/*
 * Checks the chapter table once on waking and answers lookups on it by scanning from the front, so
 * the first match in table order wins. The checks only log: a chapter that fails them stays in the
 * table, and the lookups step over null entries themselves.
 */
#include "game/encounter/EncounterDatabase.h"

#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace game {

void EncounterDatabase::Awake() {
    // The cutscenes and fights index stages and chapters by each other; a chapter that breaks the
    // pairing is reported here, once, rather than as a missing page in the middle of a mission.
    std::set<int> seen;
    for (size_t i = 0; i < encounters.size(); ++i) {
        const auto& e = encounters[i];
        const std::string where = "EncounterDatabase: entry " + std::to_string(i);
        if (!e) {
            engine::Log::Error(where + " holds no chapter");
            continue;
        }
        const std::string chapter = where + " (id " + std::to_string(e->id) + ")";
        if (!seen.insert(e->id).second)
            engine::Log::Error(chapter + " repeats an id; lookups find the first");
        const size_t fights = e->scenario.chapters.size();
        if (fights == 0) engine::Log::Error(chapter + " has no fights");
        // Three fights call for four stages. A chapter with neither fights nor stages is reported
        // twice, since 0 stages is not 0 + 1.
        if (e->stages.size() != fights + 1)
            engine::Log::Error(chapter + " has " + std::to_string(e->stages.size()) + " stages for " +
                               std::to_string(fights) + " fights; it needs one more stage than fights");
    }
}

std::shared_ptr<BaseEncounter> EncounterDatabase::FindByID(int id16) const {
    for (const auto& e : encounters)
        if (e && e->id == id16) return e;
    return nullptr;
}

int EncounterDatabase::FindEncounterID(const std::shared_ptr<BaseEncounter>& encounter) const {
    // Null is turned away first: the scan compares pointers, so a null argument would match an
    // empty entry and then read its id.
    if (!encounter) return -1;
    for (const auto& e : encounters)
        if (e == encounter) return e->id;
    return -1;
}

std::vector<std::shared_ptr<BaseEncounter>> EncounterDatabase::GetEncountersByType(
    EncounterType encounterType) const {
    std::vector<std::shared_ptr<BaseEncounter>> out;
    for (const auto& e : encounters)
        if (e && e->encounterType == encounterType) out.push_back(e);
    return out;
}

}  // namespace game
