/*
 * Removes mark-up by scanning from the left: at each position TagAt gives the length of a known
 * tag to skip, or 0 to keep the character.
 */
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The length of the mark-up tag of a known kind at `i` ("<color=#fff>", "</b>"), else 0.
size_t TagAt(std::string_view text, size_t i) {
    static constexpr const char* kTags[] = {"color", "b", "i", "size", "material", "quad"};
    if (text[i] != '<') return 0;
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag(text.data() + i + 1, close - i - 1);
    if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
    // The name must match exactly: "<color=#fff>" gives "color", while "<bold>" or "<B>" matches
    // nothing and stays in the text.
    const std::string_view name = tag.substr(0, tag.find('='));
    for (const char* k : kTags)
        if (name == k) return close + 1 - i;
    return 0;
}
}  // namespace

std::string Text::StripMarkup(std::string_view text) {
    std::string out;
    StripMarkupInto(text, out);
    return out;
}

void Text::StripMarkupInto(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = TagAt(text, i)) {
            i += tag;
            continue;
        }
        out += text[i++];
    }
}

bool Text::HasPlainText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = TagAt(text, i)) {
            i += tag;
            continue;
        }
        // The first character outside a tag settles it, even a space.
        return true;
    }
    return false;
}

}  // namespace engine
