#pragma once
#include <string>
#include <string_view>

#include "engine/object/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label; the text may carry colour mark-up such as <color=#ff0000>…</color>. Labels let the pointer
// through unless raycastTarget is set.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;

    Text() { raycastTarget = false; }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("text", text);
        v("color", color);
        v("fontSize", fontSize);
        v("raycastTarget", raycastTarget);
    }
    void SetText(std::string value) { text = std::move(value); }
    // The text as a player reads it, mark-up removed.
    std::string PlainText() const { return StripMarkup(text); }
    static std::string StripMarkup(std::string_view text);
    // The same into `out`, whose room is kept.
    static void StripMarkupInto(std::string_view text, std::string& out);
    // Whether anything is left once the mark-up is taken out.
    static bool HasPlainText(std::string_view text);
};

}  // namespace engine
