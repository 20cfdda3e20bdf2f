#pragma once
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/BaseCommendation.h"

namespace game {

// One goal on the missions screen: its name, its progress and bar, its Eagles, and a collect button
// once it is met. A goal not yet listed, or already collected, keeps its row hidden.
class StyleCommendation : public engine::Behaviour {
public:
    engine::Ref<engine::Text> commendationNameText;
    engine::Ref<engine::Text> commendationValueText;
    std::string commendationName;
    int currentValue = 0;  // the goal's counter, not capped at the target
    int maxValue = 0;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> eagleAmountValue;
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::Button> goToButton;
    std::shared_ptr<BaseCommendation> commendation;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("commendationNameText", commendationNameText);
        v("commendationValueText", commendationValueText);
        v("commendationName", commendationName);
        v("currentValue", currentValue);
        v("maxValue", maxValue);
        v("fillImage", fillImage);
        v("eagleAmountValue", eagleAmountValue);
        v("collectButton", collectButton);
        v("goToButton", goToButton);
    }

    // A met goal unlocks the goals that follow it, so one later in the screen's order is listed at once.
    void Style(const std::shared_ptr<BaseCommendation>& record);
    // Pays the goal's Eagles (never its credits) once, plays the menu's reward overlay and saves.
    void OnCollectPressed();
};

}  // namespace game
