#pragma once
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// What the player sees: the visible labels and buttons, and the world objects that can be touched
// (those with colliders) with their texts, in scene order.
struct ScreenItem {
    enum class Kind { Label, Button, Object, Bar };
    Kind kind = Kind::Label;
    std::string text;
    std::string path;
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    int number = 0;  // buttons are numbered from 1
    float fill = 0;  // bars: the filled part
};

std::vector<ScreenItem> CollectScreen();
std::string RenderScreen(const std::vector<ScreenItem>& items);

}  // namespace app
