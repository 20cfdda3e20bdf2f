/*
 * Checks the goal table once on waking, then answers lookups by id, record or type with scans in
 * table order. The checks log problems but change no entry, so positions stay as they were and
 * empty entries remain for the scans to pass over.
 */
#include "game/results/CommendationDatabase.h"

#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace game {

void CommendationDatabase::Awake() {
    // Content problems are reported once here; the lookups below skip what they cannot use.
    std::set<int> ids;
    for (size_t i = 0; i < commendations.size(); ++i) {
        const std::string at = "CommendationDatabase: commendations[" + std::to_string(i) + "]";
        const auto& c = commendations[i];
        if (!c) {
            engine::Log::Error(at + " is empty and is skipped");
            continue;
        }
        // With ids 4, 7, 4 the third insert fails and is logged, yet that entry stays in the
        // table.
        if (!ids.insert(c->id).second)
            engine::Log::Error(at + " repeats id " + std::to_string(c->id) + "; FindByID gives the first");
        if (c->commendation.maxValue < 1)
            engine::Log::Warning(at + " (id " + std::to_string(c->id) + ") has target " +
                                 std::to_string(c->commendation.maxValue) + "; a target must be at least 1");
    }
    // A second pass, because a goal may unlock one further down the table, so the id set must be
    // complete first.
    for (size_t i = 0; i < commendations.size(); ++i) {
        if (!commendations[i]) continue;
        for (int next : commendations[i]->commendation.unlockNextCommendationID)
            if (!ids.count(next))
                engine::Log::Error("CommendationDatabase: commendations[" + std::to_string(i) + "] (id " +
                                   std::to_string(commendations[i]->id) + ") unlocks id " +
                                   std::to_string(next) + ", which no goal has");
    }
}

std::shared_ptr<BaseCommendation> CommendationDatabase::FindByID(int id16) const {
    for (const auto& c : commendations)
        if (c && c->id == id16) return c;
    return nullptr;
}

int CommendationDatabase::FindCommendationID(const std::shared_ptr<BaseCommendation>& record) const {
    if (!record) return -1;
    // Compares pointers, not contents, so a copy with the same id gives -1. The null test above
    // keeps a null record from matching an empty entry.
    for (const auto& c : commendations)
        if (c == record) return c->id;
    return -1;
}

std::vector<std::shared_ptr<BaseCommendation>> CommendationDatabase::GetCommendationsByType(
    CommendationType type) const {
    std::vector<std::shared_ptr<BaseCommendation>> out;
    // The list is new but its records are shared, so a change to one changes the table's goal.
    for (const auto& c : commendations)
        if (c && c->commendationType == type) out.push_back(c);
    return out;
}

}  // namespace game
