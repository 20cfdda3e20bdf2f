#pragma once
#include <string>

namespace game {

// One slot choice of the perp customiser: a rig slot and the region of an atlas it shows.
struct SlotRegionPair {
    std::string elementName;  // a label for the author
    std::string slotAtlas;    // the atlas asset, by name; empty while unset
    std::string slot;
    std::string region;  // empty while unset

    template <class V>
    void Reflect(V& v) {
        v("elementName", elementName);
        v("slotAtlas", slotAtlas);
        v("slot", slot);
        v("region", region);
    }
};

}  // namespace game
