/*
 * Sorts texts into pools that run parallel to the tags: pools_[t] holds the texts for tags_[t].
 * The tags are held as a span, so their array must outlive the object.
 */
#include "game/data/TagPools.h"

#include "engine/platform/Log.h"

namespace game {

void TagPools::Fill(const ParsedTable& table, std::string_view language, std::string_view file) {
    for (auto& pool : pools_) pool.clear();
    for (size_t r = 0; r < table.size(); ++r) {
        const std::string& key = table[r].Get("Key");
        for (size_t t = 0; t < tags_.size(); ++t) {
            if (key.find(tags_[t]) == std::string::npos) continue;
            if (const std::string* text = table[r].Find(language))
                pools_[t].push_back(*text);
            else
                engine::Log::Error(std::string(file) + " row " + std::to_string(r + 1) +
                                   ": no cell in the column \"" + std::string(language) +
                                   "\"; the row is skipped");
            // Leaves after the first matching tag even when the language cell is missing, so a row
            // never lands in two pools.
            break;
        }
    }
}

std::vector<std::string>* TagPools::Find(std::string_view tag) {
    for (size_t t = 0; t < tags_.size(); ++t)
        if (tags_[t] == tag) return &pools_[t];
    return nullptr;
}

const std::vector<std::string>& TagPools::Pool(std::string_view tag) const {
    // Shared and static, so the returned reference stays valid for an unknown tag.
    static const std::vector<std::string> kNone;
    const std::vector<std::string>* pool = const_cast<TagPools*>(this)->Find(tag);
    return pool ? *pool : kNone;
}

}  // namespace game
