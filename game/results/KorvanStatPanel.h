#pragma once
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The hero's level and his experience through it, with its bar, kept current after every frame.
class KorvanStatPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelValueText;
    engine::Ref<engine::Text> expValueText;
    engine::Ref<engine::Text> expTotalValueText;  // what the current level needs
    engine::Ref<engine::Image> expProgressBarFillImage;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("levelValueText", levelValueText);
        v("expValueText", expValueText);
        v("expTotalValueText", expTotalValueText);
        v("expProgressBarFillImage", expProgressBarFillImage);
    }

    void LateUpdate() override;

private:
    struct Shown {
        int level = 0, experience = 0, needed = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;  // what the panel last wrote
};

}  // namespace game
