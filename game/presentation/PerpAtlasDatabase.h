#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/RegistryTable.h"
#include "game/presentation/BasePerpAtlas.h"

namespace game {

// The perp atlases: for each region, the rig slot it belongs to and who may wear it.
class PerpAtlasDatabase : public RegistryTable<PerpAtlasDatabase, BasePerpAtlas> {
public:
    std::vector<std::shared_ptr<BasePerpAtlas>> basePerpAtlas;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("basePerpAtlas", basePerpAtlas);
    }
    const std::vector<std::shared_ptr<BasePerpAtlas>>& Records() const { return basePerpAtlas; }

    // The first atlas of this table whose main atlas has that name.
    std::shared_ptr<BasePerpAtlas> FindByName(std::string_view name) const;
    // The elements of the Instance() table's atlases that list the type, once per listing.
    static std::vector<std::shared_ptr<AtlasAttachmentElements>> GetItemsByPerpType(PerpType perpType);
};

}  // namespace game
