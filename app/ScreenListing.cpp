#include "app/ScreenListing.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace app {

namespace {
// Elements this close in height are read as one row, left to right.
constexpr float kBandsPerScreen = 48;
constexpr int kBarWidth = 30;

std::string OneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
    return text;
}
}  // namespace

std::string ScreenListing::LineOf(const ScreenElement& e) {
    switch (e.kind) {
        case ScreenElement::Kind::Text:
            return e.owner >= 0 ? "" : OneLine(engine::Text::StripMarkup(e.text));
        case ScreenElement::Kind::Button:
            return "  [" + e.key + "] " + OneLine(e.Caption()) + (e.enabled ? "" : " (off)");
        case ScreenElement::Kind::Touchable: {
            std::string line = "  [" + e.key + "] <" + e.name + ">";
            return e.label.empty() ? line : line + " " + OneLine(e.label);
        }
        case ScreenElement::Kind::Bar: {
            int filled = std::clamp(static_cast<int>(std::lround(e.fill * kBarWidth)), 0, kBarWidth);
            return "  [" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "]";
        }
        case ScreenElement::Kind::Icon:
            return "  (" + e.text + ")";
    }
    return "";
}

std::string ScreenListing::Render(const ScreenSnapshot& snapshot, const std::vector<std::string>& notices) {
    std::vector<const ScreenElement*> order;
    for (const ScreenElement& e : snapshot.elements) order.push_back(&e);
    float band = snapshot.screenSize.y / kBandsPerScreen;
    auto bandOf = [&](const ScreenElement* e) {
        return band > 0 ? std::floor((snapshot.screenSize.y - e->Centre().y) / band) : 0.0f;
    };
    std::stable_sort(order.begin(), order.end(), [&](const ScreenElement* a, const ScreenElement* b) {
        float ba = bandOf(a), bb = bandOf(b);
        return ba != bb ? ba < bb : a->Centre().x < b->Centre().x;
    });
    std::string out;
    for (const ScreenElement* e : order)
        if (std::string line = LineOf(*e); !line.empty()) out += line + "\n";
    for (const std::string& n : notices) out += "! " + n + "\n";
    return out;
}

}  // namespace app
