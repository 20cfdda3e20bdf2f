#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// What a colour says, so that colour means the same on every screen.
enum class Tone {
    Plain,
    Title,    // a screen's heading
    Good,     // health that is full or rising, a reward
    Hurt,     // health that has fallen
    Danger,   // health nearly gone, a move about to land
    Armour,
    Courage,
    Caption,  // what the audio plays
};

// What a touchable thing is, as the keys help names it.
enum class Role { Thing, Button, Card, Perp, Hero, Trait, Slider, Switch };

// One thing the player sees, where the scene's cameras put it on the screen.
struct ScreenElement {
    enum class Kind {
        Text,       // a UI label or a text in the world
        Button,     // a UI button
        Touchable,  // an object with a collider or a UI element taking the pointer
        Bar,        // a filled image
        Icon,       // a picture that carries meaning, shown by its glyph and word
    };
    Kind kind = Kind::Text;
    // In screen pixels, y up. World things without a rectangle have a zero size at their point.
    engine::Rect rect;
    std::string text;  // Text: with its mark-up; Icon: its glyph and word
    engine::Color color;
    std::string label;  // the word written before a text's or a bar's value ("HP")
    // Button, Touchable: what it is, as the player calls it (its texts, a card's or a perp's name), and
    // its values in words ("cost 2 · 8 damage · level 1").
    std::string name;
    std::string details;
    Role role = Role::Thing;
    std::string key;
    std::string confirm;  // asked once before the key acts
    bool wayOn = false;   // Space and Enter touch it
    bool drags = false;   // its key waits for a target's key
    int picks = 1;        // how many targets' keys it waits for
    bool inPanel = false;  // shown on the fighters' panel, not where it stands
    Tone tone = Tone::Plain;
    int owner = -1;  // Text: the element of the button or touchable it belongs to
    bool enabled = true;
    bool dim = false;  // seen through a half-transparent cover
    float fill = 0;    // Bar
    int glyphColor = -1;  // Icon: the glyph's colour, one of the terminal's eight
    int row = -1;         // things of one row group have the same value: they read as one line
    int layer = 0;     // higher is drawn over lower
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;

    engine::Vector2 Centre() const { return rect.center(); }
    friend bool operator==(const ScreenElement&, const ScreenElement&) = default;
    bool Keyed() const { return kind == Kind::Button || kind == Kind::Touchable; }
    // What names a button or touchable object for the player.
    const std::string& Caption() const { return name; }
};

// The fight as the panel shows it: one line per fighter, whose move comes next, and what happened.
struct FightPanel {
    struct Fighter {
        std::string key;     // empty when it cannot be touched now
        std::string name;
        std::string values;  // "HP 38/41 · armour 4/10 · courage 30/100 · next Swing in 2 s · Dazed"
        Tone tone = Tone::Plain;
        bool out = false;  // dead, arrested, surrendered: dimmed
        friend bool operator==(const Fighter&, const Fighter&) = default;
    };
    bool shown = false;
    std::vector<Fighter> fighters;  // the hero first, then the perps in their order on screen
    std::string status;             // whose move comes next and in how long
    // The fight's history, oldest first; shared, and new only when a message was said.
    std::shared_ptr<const std::vector<std::string>> messages;
    friend bool operator==(const FightPanel&, const FightPanel&) = default;
};

// What the screen shows at one moment.
struct ScreenSnapshot {
    engine::Vector2 screenSize{1080, 1920};
    std::vector<ScreenElement> elements;
    FightPanel fight;
    std::string captions;  // what the audio plays, for the bottom line

    const ScreenElement* ByKey(std::string_view key) const;
    friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};

}  // namespace app
