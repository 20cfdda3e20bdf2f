/*
 * Finds the first button or touchable with a key; empty keys never match.
 */
#include "app/ScreenElement.h"

namespace app {

const ScreenElement* ScreenSnapshot::ByKey(std::string_view key) const {
    for (const ScreenElement& e : elements)
        if (e.Keyed() && !e.key.empty() && e.key == key) return &e;
    return nullptr;
}

}  // namespace app
