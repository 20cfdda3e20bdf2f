#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/DailyTask.h"

namespace game {

class DailyRosterManager;

// One task of the daily roster: its name, today's count against its target, its Eagles, and a collect
// button once the target is reached. A collected task counts a fifth into the roster's bar.
class StyleDailyTask : public engine::Behaviour {
public:
    engine::Ref<DailyRosterManager> dailyRosterManager;
    engine::Ref<engine::Text> dailyTaskNameText;
    engine::Ref<engine::Text> dailyTaskValueText;
    std::string dailyTaskName;
    int currentValue = 0;
    int maxValue = 0;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> eagleAmountValue;
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::GameObject> eagles;
    engine::Ref<engine::GameObject> complete;
    DailyTask dailyTask;
    int taskIndex = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("dailyRosterManager", dailyRosterManager);
        v("dailyTaskNameText", dailyTaskNameText);
        v("dailyTaskValueText", dailyTaskValueText);
        v("dailyTaskName", dailyTaskName);
        v("currentValue", currentValue);
        v("maxValue", maxValue);
        v("fillImage", fillImage);
        v("eagleAmountValue", eagleAmountValue);
        v("collectButton", collectButton);
        v("eagles", eagles);
        v("complete", complete);
        v("dailyTask", dailyTask);
        v("taskIndex", taskIndex);
    }

    void Style(int index, const DailyTask& task);
    // Pays the task's Eagles once, plays the menu's reward overlay and saves.
    void OnCollectPressed();

private:
    // The task written back into the roster at its place; false (and logged) when it has none.
    bool WriteBack();
};

}  // namespace game
