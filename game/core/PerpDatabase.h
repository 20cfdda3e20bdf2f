#pragma once
#include <memory>
#include <vector>

#include "game/core/BasePerp.h"
#include "game/core/RegistryTable.h"

namespace game {

// A table of perp templates; several may be loaded, named apart by databaseID.
class PerpDatabase : public RegistryTable<PerpDatabase, BasePerp> {
public:
    std::vector<std::shared_ptr<BasePerp>> basePerp;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("basePerp", basePerp);
    }
    const std::vector<std::shared_ptr<BasePerp>>& Records() const { return basePerp; }

    // Every perp of that type in every loaded table, tables in list order.
    static std::vector<std::shared_ptr<BasePerp>> GetItemsByType(PerpType perpType);
    // The last generic (not custom) perp of that type in the one table Instance() finds; a fresh
    // record when there is none.
    static std::shared_ptr<BasePerp> GetItemByType(PerpType perpType);
};

}  // namespace game
