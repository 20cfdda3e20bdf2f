#pragma once
#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/presentation/BaseEnvironment.h"

namespace game {

// The environment table; chapters, cut-scene pages and code alerts name an environment by its id.
class EnvironmentDatabase : public MonoSingleton<EnvironmentDatabase> {
public:
    std::vector<std::shared_ptr<BaseEnvironment>> environments;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("environments", environments);
    }

    // Empty entries and repeated ids get a log line each.
    void Awake() override;

    // The first record with that id, or null.
    std::shared_ptr<BaseEnvironment> FindByID(int id16) const;
    // The record's id when it is in the table, else -1.
    int FindEnvironmentID(const std::shared_ptr<BaseEnvironment>& environment) const;
    // The records of that type, in table order.
    std::vector<std::shared_ptr<BaseEnvironment>> GetEnvironmentsByType(
        EnvironmentType environmentType) const;
};

}  // namespace game
