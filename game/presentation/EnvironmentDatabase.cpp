/*
 * Looks up environment records by id, by identity or by type with linear scans over one table.
 * Awake only reports bad entries and removes none, so every lookup skips empty ones itself.
 */
#include "game/presentation/EnvironmentDatabase.h"

#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace game {

void EnvironmentDatabase::Awake() {
    // With ids 3, 5, 3 the third entry is logged, and FindByID(3) keeps returning the first.
    std::set<int> seen;
    for (size_t i = 0; i < environments.size(); ++i) {
        const auto& e = environments[i];
        if (!e)
            engine::Log::Error("EnvironmentDatabase: entry " + std::to_string(i) + " is empty");
        else if (!seen.insert(e->id).second)
            engine::Log::Error("EnvironmentDatabase: id " + std::to_string(e->id) +
                               " is used twice; lookups find the first");
    }
}

std::shared_ptr<BaseEnvironment> EnvironmentDatabase::FindByID(int id16) const {
    for (const auto& e : environments)
        if (e && e->id == id16) return e;
    return nullptr;
}

// Compares pointers, not ids: a separate copy of a record gives -1 even if its id is in the table.
int EnvironmentDatabase::FindEnvironmentID(const std::shared_ptr<BaseEnvironment>& environment) const {
    for (const auto& e : environments)
        if (e && e == environment) return e->id;
    return -1;
}

std::vector<std::shared_ptr<BaseEnvironment>> EnvironmentDatabase::GetEnvironmentsByType(
    EnvironmentType environmentType) const {
    std::vector<std::shared_ptr<BaseEnvironment>> out;
    for (const auto& e : environments)
        if (e && e->environmentType == environmentType) out.push_back(e);
    return out;
}

}  // namespace game
