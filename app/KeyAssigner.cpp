#include "app/KeyAssigner.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenElement.h"
#include "engine/object/GameObject.h"

namespace app {

namespace {
constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kLetters = "abcdefghijklmnoprstuvwyz";  // q and x are the front end's
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kPerpKeys = "abcdefgh";
// Elements this close in height are one row of the reading order.
constexpr float kRowsPerScreen = 48;

struct Ranked {
    ScreenElement* element;
    float row;
    float x;
};
}  // namespace

bool KeyAssigner::LooksLikeKey(std::string_view word) {
    if (word == kEscape) return true;
    if (word.size() != 1) return false;
    const char c = word.front();
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z' && c != 'q' && c != 'x') || (c >= 'A' && c <= 'Z');
}

void KeyAssigner::Assign(ScreenSnapshot& snapshot) {
    std::vector<Ranked> keyed;
    const float band = snapshot.screenSize.y / kRowsPerScreen;
    for (ScreenElement& e : snapshot.elements)
        if (e.Keyed())
            keyed.push_back({&e, band > 0 ? std::floor((snapshot.screenSize.y - e.Centre().y) / band) : 0, e.Centre().x});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Ranked& a, const Ranked& b) { return a.row != b.row ? a.row < b.row : a.x < b.x; });

    std::vector<std::string> taken;
    auto free = [&](std::string_view key) { return std::find(taken.begin(), taken.end(), key) == taken.end(); };
    auto take = [&](ScreenElement& e, std::string key) {
        taken.push_back(key);
        e.key = std::move(key);
    };
    // Fixed keys first, the first in reading order keeping a key two things ask for.
    for (Ranked& r : keyed) {
        ScreenElement& e = *r.element;
        std::string wanted = std::move(e.key);
        e.key.clear();
        if (!wanted.empty() && (LooksLikeKey(wanted) || wanted == kEscape) && free(wanted)) take(e, std::move(wanted));
    }
    // The perps left to right.
    std::vector<Ranked*> perps;
    for (Ranked& r : keyed)
        if (r.element->role == Role::Perp && r.element->key.empty()) perps.push_back(&r);
    std::stable_sort(perps.begin(), perps.end(), [](const Ranked* a, const Ranked* b) { return a->x < b->x; });
    for (Ranked* r : perps)
        for (char c : kPerpKeys)
            if (free(std::string(1, c))) {
                take(*r->element, std::string(1, c));
                break;
            }
    // The rest keep the key they had while it is free, else take the first free one of their kind.
    std::erase_if(kept_, [&](const Kept& k) {
        return !k.object || std::none_of(keyed.begin(), keyed.end(), [&](const Ranked& r) {
            return r.element->object == k.object.TryGet();
        });
    });
    std::vector<ScreenElement*> rest;
    for (Ranked& r : keyed)
        if (r.element->key.empty()) rest.push_back(r.element);
    for (ScreenElement* e : rest) {
        auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.object.TryGet() == e->object; });
        if (kept != kept_.end() && free(kept->key)) take(*e, kept->key);
    }
    for (ScreenElement* e : rest) {
        if (!e->key.empty() || !e->object) continue;
        const bool button = e->kind == ScreenElement::Kind::Button;
        const std::string pool = std::string(button ? kDigits : kLetters) + std::string(button ? kLetters : kDigits) +
                                 std::string(kCapitals);
        for (char c : pool)
            if (free(std::string(1, c))) {
                take(*e, std::string(1, c));
                break;
            }
        auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.object.TryGet() == e->object; });
        if (kept != kept_.end())
            kept->key = e->key;
        else if (!e->key.empty())
            kept_.push_back({engine::Ref<engine::GameObject>(e->object), e->key});
    }
}

}  // namespace app
