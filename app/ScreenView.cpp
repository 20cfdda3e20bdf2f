/*
 * Reads the live scene into a numbered list and prints that list as text. CollectScreen visits the
 * active objects and gives each visible one at most one item, by the first kind that fits.
 * RenderScreen then turns each item into a line. The items point at the scene's own objects and
 * buttons, and rendering follows those pointers, so a list must be rendered while its objects
 * still exist.
 */
#include "app/ScreenView.h"

#include "engine/input/Collider.h"
#include "engine/input/Collider2D.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace app {

namespace {
bool Shown(const engine::GameObject& go) {
    // A disabled canvas hides the object whatever its alpha; with no canvas found, the alpha alone
    // decides.
    if (auto* canvas = go.GetComponentInParent<engine::Canvas>(); canvas && !canvas->enabled()) return false;
    return engine::CanvasGroup::EffectiveAlpha(go) > 0;
}

bool Touchable(const engine::GameObject& go) {
    for (auto* c : go.GetComponents<engine::Collider>())
        if (c->enabled()) return true;
    for (auto* c : go.GetComponents<engine::Collider2D>())
        if (c->enabled()) return true;
    return false;
}

// An object's own texts and those below it, as a player reads them.
std::string TextsOf(const engine::GameObject& go) {
    // Texts come first and text meshes second, whatever their order in the hierarchy. "Start" and
    // "patrol" give "Start | patrol".
    std::string out;
    auto add = [&out](const std::string& t) {
        if (t.empty()) return;
        if (!out.empty()) out += " | ";
        out += t;
    };
    for (auto* t : go.GetComponentsInChildren<engine::Text>())
        if (t->enabled()) add(t->PlainText());
    for (auto* t : go.GetComponentsInChildren<engine::TextMesh>())
        if (t->enabled()) add(engine::Text::StripMarkup(t->text));
    return out;
}

// A thing already shown with an owner above it (a button's label, a touchable object's text).
bool ShownByOwner(const engine::GameObject& go) {
    // The climb starts at the parent, so an object's own button or collider does not count as its
    // owner.
    for (const engine::GameObject* o = go.parent(); o; o = o->parent())
        if (o->GetComponent<engine::Button>() || Touchable(*o)) return true;
    return false;
}
}  // namespace

std::vector<ScreenItem> CollectScreen() {
    std::vector<ScreenItem> items;
    int number = 0;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (!Shown(go)) return true;
        // The order of the tests decides the kind: a button that also has a collider is listed
        // once, as a button. A disabled button falls through and may still be listed as something
        // else.
        if (auto* b = go.GetComponent<engine::Button>(); b && b->enabled()) {
            std::string label = TextsOf(go);
            // The number goes up only for buttons that are listed, so numbers run from 1 without
            // gaps and can shift when the scene changes.
            items.push_back(
                {ScreenItem::Kind::Button, label.empty() ? go.name : label, go.Path(), &go, b, ++number});
        } else if (auto* bar = go.GetComponent<engine::Image>();
                   bar && bar->enabled() && bar->imageType == engine::Image::Type::Filled) {
            items.push_back({ScreenItem::Kind::Bar, "", go.Path(), &go, nullptr, 0, bar->fillAmount()});
        } else if (Touchable(go)) {
            // Kept even when it has no text, since RenderScreen prints the object's name.
            items.push_back({ScreenItem::Kind::Object, TextsOf(go), go.Path(), &go, nullptr, 0});
        } else if (!ShownByOwner(go)) {
            auto* t = go.GetComponent<engine::Text>();
            auto* m = go.GetComponent<engine::TextMesh>();
            // An enabled Text wins over a TextMesh on the same object. If neither is enabled the
            // text is empty and no item is made.
            std::string text = t && t->enabled()   ? t->PlainText()
                               : m && m->enabled() ? engine::Text::StripMarkup(m->text)
                                                   : "";
            if (!text.empty()) items.push_back({ScreenItem::Kind::Label, text, go.Path(), &go, nullptr, 0});
        }
        return true;
    });
    return items;
}

std::string RenderScreen(const std::vector<ScreenItem>& items) {
    std::string out;
    for (const ScreenItem& item : items) {
        switch (item.kind) {
            case ScreenItem::Kind::Button:
                out += "  [" + std::to_string(item.number) + "] " + item.text;
                // Asked while rendering, so it shows the button's state at that moment and not
                // when the list was collected.
                if (!item.button->IsInteractable()) out += " (off)";
                break;
            case ScreenItem::Kind::Object:
                out += "  <" + item.object->name + ">";
                if (!item.text.empty()) out += " " + item.text;
                break;
            case ScreenItem::Kind::Label:
                out += item.text;
                break;
            case ScreenItem::Kind::Bar: {
                constexpr int kWidth = 30;
                // Adding 0.5 before the cut rounds to the nearest cell: 0.25 gives 8 of 30. For a
                // fill between 0 and 1 both counts stay within 0 to 30 and add up to the full
                // width.
                int filled = static_cast<int>(item.fill * kWidth + 0.5f);
                out += "[" + std::string(filled, '#') + std::string(kWidth - filled, '.') + "]";
                break;
            }
        }
        out += "\n";
    }
    return out;
}

}  // namespace app
