/*
 * Shows one daily task and moves it through three stages held in two flags: open, collected
 * (hasUnlocked) and counted by the roster screen (hasClaimed). OnCollectPressed sets the first
 * flag, stores the task, pays and calls Style, which sets the second and has the screen count it.
 * The row works on its own copy of the task, so each flag change goes back to the roster through
 * WriteBack. The row's name, count and target must be set before Style.
 */
#include "game/results/StyleDailyTask.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/presentation/AudioManager.h"
#include "game/results/DailyRoster.h"
#include "game/results/DailyRosterManager.h"
#include "game/results/LevelProgress.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

bool StyleDailyTask::WriteBack() {
    DailyRoster* roster = DailyRoster::Instance();
    // With five tasks, indexes 0 to 4 pass. A negative index must stop here, as the cast to size_t
    // below would make it huge.
    if (!roster || taskIndex < 0 || taskIndex >= static_cast<int>(roster->dailyTasks.size())) {
        engine::Log::Error("StyleDailyTask: no daily task " + std::to_string(taskIndex) +
                           " in the roster; the row's task is not kept");
        return false;
    }
    roster->dailyTasks[static_cast<size_t>(taskIndex)] = dailyTask;
    return true;
}

void StyleDailyTask::Style(int index, const DailyTask& task) {
    dailyTask = task;
    taskIndex = index;
    SetText(eagleAmountValue, "x" + std::to_string(task.rewards.judgeJewels));
    SetText(dailyTaskNameText, dailyTaskName);
    SetText(dailyTaskValueText, std::to_string(currentValue) + " / " + std::to_string(maxValue));
    // The count may pass the target (7 of 5): both numbers show as they are, the bar stands full.
    if (fillImage) fillImage->SetFillAmount(ProgressFill(currentValue, maxValue));
    DailyRosterManager* screen = dailyRosterManager.TryGet();
    if (dailyTask.hasUnlocked) {
        // The flag is set and stored before CountTask, so styling the stored task again does not
        // count it twice. With no screen the task stays uncounted until a later Style finds one.
        if (!dailyTask.hasClaimed && screen) {
            dailyTask.hasClaimed = true;
            WriteBack();
            screen->CountTask();
        }
        if (dailyTask.hasClaimed) {
            Show(eagles, false);
            Show(complete, true);
        }
    } else if (maxValue > 0 && currentValue >= maxValue) {
        Show(collectButton, true);
        Show(eagles, true);
        Show(complete, false);
    }
    if (screen) {
        screen->ShowCount();
        screen->ShowReward();
    }
}

void StyleDailyTask::OnCollectPressed() {
    // Collected already, or not yet met: nothing to pay.
    if (dailyTask.hasUnlocked || maxValue <= 0 || currentValue < maxValue) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayTasksUpgrade();
    Show(collectButton, false);
    dailyTask.hasUnlocked = true;
    // Stored before paying: a task with no place in the roster could not keep its collected flag,
    // so it pays nothing.
    if (!WriteBack()) return;
    const int eaglesPaid = dailyTask.rewards.judgeJewels;
    if (Player* player = Player::Instance()) player->judgeJewels += eaglesPaid;
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        if (menu->commendationRewardObj) menu->commendationRewardObj->SetActive(true);
        menu->SetCommendationRewardState(eaglesPaid);
    }
    DebugLog("EAGLES AWARDED FROM COMMENDATION!");
    engine::Log::Info("StyleDailyTask: \"" + dailyTask.taskName + "\" collected, " + std::to_string(eaglesPaid) +
                      " Eagles paid");
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
    Style(taskIndex, dailyTask);
}

}  // namespace game
