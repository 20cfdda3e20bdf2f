#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

struct ScreenElement;
struct ScreenSnapshot;

// One key for each thing on the screen that can be touched, given by role and place so that a screen
// has the same keys at every visit: a fixed key where the scene or the thing's role names one (the
// hand's cards 1 to 4, the trait t, the hero k, the menu's tabs), the perps a, b, c... left to right,
// and the rest by their place, top to bottom and left to right: buttons digits first, other touchable
// things letters first. A thing keeps its key while it stays on the screen, so a key does not move
// when something else appears. Keys are single keystrokes: a digit, a letter, or Esc; q and x are the
// front end's own. A thing past the last free key shows no key (a command can still touch it).
class KeyAssigner {
public:
    void Assign(ScreenSnapshot& snapshot);

    // Whether a word is written like a key (it may not be on the screen).
    static bool LooksLikeKey(std::string_view word);
    static constexpr std::string_view kEscape = "esc";

private:
    struct Ranked {
        ScreenElement* element;
        float row;
        float x;
        bool fixed = false;  // its key is settled
    };
    struct Kept {
        const engine::GameObject* object;
        engine::Ref<engine::GameObject> ref;
        char key;
    };
    // Kept from one screen to the next, so that their room is too.
    std::vector<Ranked> ranked_;
    std::vector<Ranked*> perps_;
    std::vector<Kept> kept_, next_;
};

}  // namespace app
