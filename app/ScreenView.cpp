#include "app/ScreenView.h"

#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
// A button's label is the first visible text on its object or below it.
std::string LabelOf(engine::GameObject& go) {
    if (auto* t = go.GetComponentInChildren<engine::Text>()) return t->PlainText();
    return go.name;
}

bool UnderButton(engine::GameObject& go) {
    for (engine::GameObject* o = &go; o; o = o->parent())
        if (o->GetComponent<engine::Button>()) return true;
    return false;
}
}  // namespace

std::vector<ScreenItem> CollectScreen() {
    std::vector<ScreenItem> items;
    int number = 0;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (auto* b = go.GetComponent<engine::Button>(); b && b->enabled()) {
            ScreenItem item{ScreenItem::Kind::Button, LabelOf(go), go.Path(), b, ++number};
            items.push_back(item);
        } else if (auto* t = go.GetComponent<engine::Text>(); t && t->enabled() && !UnderButton(go)) {
            items.push_back({ScreenItem::Kind::Label, t->PlainText(), go.Path(), nullptr, 0});
        }
        return true;
    });
    return items;
}

std::string RenderScreen(const std::vector<ScreenItem>& items) {
    std::string out;
    for (const ScreenItem& item : items) {
        if (item.kind == ScreenItem::Kind::Button) {
            out += "  [" + std::to_string(item.number) + "] " + item.text;
            if (!item.button->interactable) out += " (off)";
        } else {
            out += item.text;
        }
        out += "\n";
    }
    return out;
}

}  // namespace app
