#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/PerpEnums.h"

namespace game {

// One region of a perp atlas: the rig slot it dresses and the perp types that may wear it.
struct AtlasAttachmentElements {
    std::string name;  // a label for authoring
    std::string atlasAsset;
    std::string perpSkeletonDataAsset;
    std::string region;
    std::string slot;
    std::vector<PerpType> applicablePerps;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("atlasAsset", atlasAsset);
        v("perpSkeletonDataAsset", perpSkeletonDataAsset);
        v("region", region);
        v("slot", slot);
        v("applicablePerps", applicablePerps);
    }
};

// One perp atlas; mainAtlas is the atlas name that "atlas/region" look strings start with.
struct BasePerpAtlas {
    int id = 0;
    bool isHeavyAtlas = false;
    std::string mainAtlas;
    std::vector<std::shared_ptr<AtlasAttachmentElements>> attachments;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isHeavyAtlas", isHeavyAtlas);
        v("mainAtlas", mainAtlas);
        v("attachments", attachments);
    }
};

}  // namespace game
