#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

// Short keys for what can be touched: digits for buttons ("1".."9", then "10".."99") and letters for
// other touchable objects ("a".."z", then "aa".."zz"). An object keeps its key while it lives and stays
// active, so the keys of a fight do not move when a perp goes down; a new object takes the first free
// key of its kind.
class KeyAssigner {
public:
    // Frees the keys of objects that are gone or inactive; call before the KeyFor calls of a new screen.
    void ForgetGone();
    // Empty when every key of the kind is taken.
    std::string KeyFor(engine::GameObject& object, bool button);

    // Whether a word is written like a key of either kind (it may not be on the screen).
    static bool LooksLikeKey(std::string_view word);

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        std::string key;
        bool button = false;
    };
    bool Taken(const std::string& key) const;

    std::vector<Entry> entries_;
};

}  // namespace app
