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

// The keys of one screen in use: one slot per character, and one for Esc.
struct Taken {
    bool chars[128] = {};
    bool escape = false;

    bool Free(std::string_view key) const {
        if (key == KeyAssigner::kEscape) return !escape;
        return key.size() == 1 && static_cast<unsigned char>(key[0]) < 128 && !chars[static_cast<unsigned char>(key[0])];
    }
    void Take(std::string_view key) {
        if (key == KeyAssigner::kEscape)
            escape = true;
        else
            chars[static_cast<unsigned char>(key[0])] = true;
    }
};
}  // namespace

bool KeyAssigner::LooksLikeKey(std::string_view word) {
    if (word == kEscape) return true;
    if (word.size() != 1) return false;
    const char c = word.front();
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z' && c != 'q' && c != 'x') || (c >= 'A' && c <= 'Z');
}

void KeyAssigner::Assign(ScreenSnapshot& snapshot) {
    ranked_.clear();
    const float band = snapshot.screenSize.y / kRowsPerScreen;
    for (ScreenElement& e : snapshot.elements)
        if (e.Keyed())
            ranked_.push_back({&e, band > 0 ? std::floor((snapshot.screenSize.y - e.Centre().y) / band) : 0, e.Centre().x});
    std::sort(ranked_.begin(), ranked_.end(), [](const Ranked& a, const Ranked& b) {
        if (a.row != b.row) return a.row < b.row;
        if (a.x != b.x) return a.x < b.x;
        return a.element < b.element;  // the snapshot's order among equals
    });

    Taken taken;
    auto take = [&](ScreenElement& e, std::string_view key) {
        taken.Take(key);
        e.key.assign(key);
    };
    // Fixed keys first, the first in reading order keeping a key two things ask for.
    for (Ranked& r : ranked_) {
        ScreenElement& e = *r.element;
        if (!e.key.empty() && LooksLikeKey(e.key) && taken.Free(e.key)) {
            taken.Take(e.key);
            r.fixed = true;
        } else {
            e.key.clear();
        }
    }
    // The perps left to right (the reading order is row first: a perp a little higher is still on the left).
    perps_.clear();
    for (Ranked& r : ranked_)
        if (r.element->role == Role::Perp && !r.fixed) perps_.push_back(&r);
    std::stable_sort(perps_.begin(), perps_.end(), [](const Ranked* a, const Ranked* b) { return a->x < b->x; });
    for (Ranked* r : perps_)
        for (char c : kPerpKeys)
            if (taken.Free({&c, 1})) {
                take(*r->element, {&c, 1});
                r->fixed = true;
                break;
            }
    // The rest keep the key they had while it is free, else take the first free one of their kind.
    std::sort(kept_.begin(), kept_.end(), [](const Kept& a, const Kept& b) { return a.object < b.object; });
    auto keptKey = [&](const engine::GameObject* object) -> const Kept* {
        auto it = std::lower_bound(kept_.begin(), kept_.end(), object,
                                   [](const Kept& k, const engine::GameObject* o) { return k.object < o; });
        // The object must be the same one: a new one may stand where a gone one was.
        return it != kept_.end() && it->object == object && it->ref && it->ref.TryGet() == object ? &*it : nullptr;
    };
    for (Ranked& r : ranked_) {
        if (r.fixed || !r.element->object) continue;
        if (const Kept* k = keptKey(r.element->object); k && taken.Free({&k->key, 1})) take(*r.element, {&k->key, 1});
    }
    next_.clear();
    for (Ranked& r : ranked_) {
        ScreenElement& e = *r.element;
        if (!r.fixed && e.object && e.key.empty()) {
            const bool button = e.kind == ScreenElement::Kind::Button;
            for (std::string_view pool : {button ? kDigits : kLetters, button ? kLetters : kDigits, kCapitals}) {
                const auto c = std::find_if(pool.begin(), pool.end(), [&](char k) { return taken.Free({&k, 1}); });
                if (c == pool.end()) continue;
                take(e, {&*c, 1});
                break;
            }
        }
        // Kept for the next screen: the keys by place, not the fixed ones.
        if (!r.fixed && e.object && e.key.size() == 1) next_.push_back({e.object, engine::Ref<engine::GameObject>(e.object), e.key[0]});
    }
    // A thing that stays keeps its key; one that went is forgotten.
    std::swap(kept_, next_);
}

}  // namespace app
