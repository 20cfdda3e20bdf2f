#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

// Text shown in the world at its object's place (plates, counts over a perp); the same mark-up as Text.
class TextMesh : public Behaviour {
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
    std::string PlainText() const;
};

}  // namespace engine
