#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

// A label; the text may carry colour mark-up such as <color=#ff0000>…</color>.
class Text : public Behaviour {
public:
    std::string text;
    Color color;
    int fontSize = 14;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("text", text);
        v("color", color);
        v("fontSize", fontSize);
    }
    void SetText(std::string value) { text = std::move(value); }
    // The text as a player reads it, mark-up removed.
    std::string PlainText() const;
};

}  // namespace engine
