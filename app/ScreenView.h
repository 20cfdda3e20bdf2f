#pragma once
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace app {

// What the player sees: the visible labels and buttons, in scene order.
struct ScreenItem {
    enum class Kind { Label, Button };
    Kind kind = Kind::Label;
    std::string text;
    std::string path;
    engine::Button* button = nullptr;
    int number = 0;  // buttons are numbered from 1
};

std::vector<ScreenItem> CollectScreen();
std::string RenderScreen(const std::vector<ScreenItem>& items);

}  // namespace app
