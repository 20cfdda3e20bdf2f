#pragma once
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite on a canvas, by asset name. A filled image shows the part fillAmount (0 .. 1) of it: a bar.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    std::string sprite;
    Type imageType = Type::Simple;  // not "type": scene files name the component with that key

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("sprite", sprite);
        v("imageType", imageType);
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

ENGINE_ENUM_NAMES(engine::Image::Type, {engine::Image::Type::Simple, "Simple"},
                  {engine::Image::Type::Filled, "Filled"});
