#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite on a canvas, by asset name; fillAmount shows a part of it (bars), kept in 0 .. 1.
class Image : public Graphic {
public:
    std::string sprite;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("sprite", sprite);
        v("color", color);
        v("fillAmount", fillAmount_);
        v("raycastTarget", raycastTarget);
    }

    float fillAmount() const;
    void SetFillAmount(float value);
    void SetSprite(std::string name) { sprite = std::move(name); }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
