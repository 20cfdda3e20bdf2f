#include "app/KeyAssigner.h"

#include <algorithm>
#include <cctype>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace app {

namespace {
// The n-th key of a kind, from 0; empty past the last.
std::string NthKey(int n, bool button) {
    if (button) return n < 99 ? std::to_string(n + 1) : "";
    if (n < 26) return std::string(1, static_cast<char>('a' + n));
    n -= 26;
    if (n >= 26 * 26) return "";
    return {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
}
}  // namespace

void KeyAssigner::ForgetGone() {
    std::erase_if(entries_, [](const Entry& e) { return !e.object || !e.object->activeInHierarchy(); });
}

bool KeyAssigner::Taken(const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
}

std::string KeyAssigner::KeyFor(engine::GameObject& object, bool button) {
    auto same = [&](const Entry& e) { return e.object.TryGet() == &object; };
    auto it = std::find_if(entries_.begin(), entries_.end(), same);
    if (it != entries_.end()) {
        if (it->button == button) return it->key;
        entries_.erase(it);
    }
    for (int n = 0;; ++n) {
        std::string key = NthKey(n, button);
        if (key.empty()) return key;
        if (!Taken(key)) {
            entries_.push_back({engine::Ref<engine::GameObject>(&object), key, button});
            return key;
        }
    }
}

bool KeyAssigner::LooksLikeKey(std::string_view word) {
    if (word.empty() || word.size() > 2) return false;
    bool digits = std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    bool letters = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return (digits && word.front() != '0') || letters;
}

}  // namespace app
