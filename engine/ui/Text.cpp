#include "engine/ui/Text.h"

namespace engine {

std::string Text::StripMarkup(std::string_view text) {
    static constexpr const char* kTags[] = {"color", "b", "i", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
                std::string_view name = tag.substr(0, tag.find('='));
                bool known = false;
                for (const char* k : kTags) known = known || name == k;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
