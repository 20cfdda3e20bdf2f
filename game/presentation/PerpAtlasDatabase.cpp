/*
 * Answers two lookups by scanning linearly: an atlas by its exact name, and the attachment
 * elements a perp type may wear, gathered across the atlases of the shared table.
 */
#include "game/presentation/PerpAtlasDatabase.h"

namespace game {

std::shared_ptr<BasePerpAtlas> PerpAtlasDatabase::FindByName(std::string_view name) const {
    for (const auto& a : basePerpAtlas)
        if (a && a->mainAtlas == name) return a;
    return nullptr;
}

std::vector<std::shared_ptr<AtlasAttachmentElements>> PerpAtlasDatabase::GetItemsByPerpType(
    PerpType perpType) {
    std::vector<std::shared_ptr<AtlasAttachmentElements>> out;
    PerpAtlasDatabase* table = Instance();
    // Without a registered table the caller gets an empty list, the same as for no match.
    if (!table) return out;
    for (const auto& atlas : table->basePerpAtlas) {
        if (!atlas) continue;
        for (const auto& element : atlas->attachments) {
            if (!element) continue;
            for (PerpType t : element->applicablePerps)
                if (t == perpType) out.push_back(element);
        }
    }
    return out;
}

}  // namespace game
