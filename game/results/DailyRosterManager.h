#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The daily roster's screen: the day's five tasks with their progress, a bar that fills a fifth per
// collected task, and the day's free reward, a shop item drawn for the day, once all five are in.
// Its rows are made whenever the screen comes on and destroyed when it goes.
class DailyRosterManager : public MonoSingleton<DailyRosterManager> {
public:
    static constexpr int kDefaultShopID = 18;

    engine::Ref<engine::GameObject> dailyTaksPrefab;  // one row, carrying a StyleDailyTask
    engine::Ref<engine::Transform> dailyTasksContent;
    engine::Ref<engine::Image> fillImage;  // the roster bar
    std::vector<int> shopID;               // the shop items the day's reward is drawn from
    engine::Color korvanBadgeInactive{0.4f, 0.4f, 0.4f, 1};
    engine::Ref<engine::GameObject> korvanBadgeGlow;
    engine::Ref<engine::Image> korvanBadge;
    engine::Ref<engine::Animator> dailyRewardAnim;  // bool "Pulse"
    engine::Ref<engine::Text> dailyCountText;
    int dailyCount = 0;  // tasks counted into the bar

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("dailyTaksPrefab", dailyTaksPrefab);
        v("dailyTasksContent", dailyTasksContent);
        v("fillImage", fillImage);
        v("shopID", shopID);
        v("korvanBadgeInactive", korvanBadgeInactive);
        v("korvanBadgeGlow", korvanBadgeGlow);
        v("korvanBadge", korvanBadge);
        v("dailyRewardAnim", dailyRewardAnim);
        v("dailyCountText", dailyCountText);
    }

    void OnEnable() override { PopulateDailyTasks(); }
    void OnDisable() override;
    void PopulateDailyTasks();
    // The day's reward, once: all five tasks counted and not yet taken today.
    void ClaimDailyReward();

    // One more task counted into the bar (a row calls it as it shows the task counted).
    void CountTask();
    // The bar and the badge as the count and the day's reward stand.
    void ShowReward();
    void ShowCount();
    bool IsFull() const { return dailyCount >= kTasksToFill; }

private:
    static constexpr int kTasksToFill = 5;
};

}  // namespace game
