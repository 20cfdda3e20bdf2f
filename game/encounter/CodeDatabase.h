#pragma once
#include <memory>
#include <vector>

#include "game/core/RegistryTable.h"
#include "game/encounter/BaseCode.h"

namespace game {

// A table of code-alert families; several may be loaded, named apart by databaseID. The city map
// offers the alerts of the one table Instance() finds.
class CodeDatabase : public RegistryTable<CodeDatabase, BaseCode> {
public:
    std::vector<std::shared_ptr<BaseCode>> baseCode;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("baseCode", baseCode);
    }
    const std::vector<std::shared_ptr<BaseCode>>& Records() const { return baseCode; }

    void Awake() override;
};

}  // namespace game
