#pragma once
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// One thing the player sees, where the scene's cameras put it on the screen.
struct ScreenElement {
    enum class Kind {
        Text,       // a UI label or a text in the world
        Button,     // a UI button: a key of digits
        Touchable,  // an object with a collider or a UI element taking the pointer: a key of letters
        Bar,        // a filled image
        Icon,       // a small sprite, shown by its name
    };
    Kind kind = Kind::Text;
    // In screen pixels, y up. World things without a rectangle have a zero size at their point.
    engine::Rect rect;
    std::string text;  // Text: with its mark-up; Icon: the sprite's name
    engine::Color color;
    std::string name;   // the object's
    std::string key;    // Button, Touchable
    std::string label;  // Button, Touchable: their texts as the player reads them, joined by " | "
    int owner = -1;     // Text: the element of the button or touchable it belongs to
    bool enabled = true;
    bool dim = false;  // seen through a half-transparent cover
    float fill = 0;    // Bar
    int layer = 0;     // higher is drawn over lower
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;

    engine::Vector2 Centre() const { return rect.center(); }
    bool Keyed() const { return kind == Kind::Button || kind == Kind::Touchable; }
    // What names a button or touchable object for the player: its texts, else the object's name.
    const std::string& Caption() const { return label.empty() ? name : label; }
};

// What the screen shows at one moment.
struct ScreenSnapshot {
    engine::Vector2 screenSize{1080, 1920};
    std::vector<ScreenElement> elements;

    const ScreenElement* ByKey(std::string_view key) const;
};

}  // namespace app
