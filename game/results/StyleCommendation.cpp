/*
 * Fills a goal's row and pays its Eagles on collection. Style reads currentValue, maxValue and
 * commendationName from the row itself, so they must be set before it is called; the record
 * supplies the flags, the reward and the follow-on ids. OnCollectPressed looks the goal up again
 * by id in the CommendationDatabase, marks it claimed there, pays, saves and then runs Style once
 * more to bring the row up to date.
 */
#include "game/results/StyleCommendation.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/presentation/AudioManager.h"
#include "game/results/CommendationDatabase.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::shared_ptr<BaseCommendation> Goal(int id) {
    CommendationDatabase* database = CommendationDatabase::Instance();
    return database ? database->FindByID(id) : nullptr;
}

}  // namespace

void StyleCommendation::Style(const std::shared_ptr<BaseCommendation>& record) {
    commendation = record;
    if (!record) return;
    const Commendation& goal = record->commendation;
    // Divided as floats: a target of 0 with some progress is met, 0 of 0 is not.
    const float ratio = static_cast<float>(currentValue) / static_cast<float>(maxValue);
    // Comes before the check of the goal's own unlock, so a met goal that is still locked unlocks
    // its followers and then hides. At 5 of 5 the ratio is 1.0 and this runs; at 4 of 5 it is 0.8
    // and the button is left as it was.
    if (ratio >= 1.0f) {
        // An id the table does not hold was reported when the table loaded; it is passed over.
        for (int next : goal.unlockNextCommendationID)
            if (const auto follower = Goal(next)) follower->commendation.hasUnlocked = true;
        if (collectButton) collectButton->SetActive(!goal.hasClaimed);
    }
    if (!goal.hasUnlocked) {
        gameObject()->SetActive(false);
        return;
    }
    if (goal.hasClaimed) gameObject()->SetActive(false);
    SetText(eagleAmountValue, "x" + std::to_string(goal.rewards.judgeJewels));
    SetText(commendationNameText, commendationName);
    SetText(commendationValueText, std::to_string(currentValue) + " / " + std::to_string(maxValue));
    if (fillImage) fillImage->SetFillAmount(ratio);
}

void StyleCommendation::OnCollectPressed() {
    if (!commendation) return;
    const std::shared_ptr<BaseCommendation> goal = Goal(commendation->id);
    if (!goal) {
        engine::Log::Error("StyleCommendation: no commendation " + std::to_string(commendation->id) +
                           " in the table to collect; nothing is paid");
        return;
    }
    // A second press, or a goal already collected, pays nothing.
    if (goal->commendation.hasClaimed) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCommendationReward();
    if (collectButton) collectButton->SetActive(false);
    // Claimed before the Eagles are added, so that a repeated press stops at the check above; the
    // save comes after both changes.
    goal->commendation.hasClaimed = true;
    CommendationDatabase::NoteCommendationsChanged();
    const int eagles = goal->commendation.rewards.judgeJewels;
    if (Player* player = Player::Instance()) player->judgeJewels += eagles;
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        if (menu->commendationRewardObj) menu->commendationRewardObj->SetActive(true);
        menu->SetCommendationRewardState(eagles);
    }
    DebugLog("EAGLES AWARDED FROM COMMENDATION!");
    engine::Log::Info("StyleCommendation: \"" + goal->commendation.commendationName + "\" collected, " +
                      std::to_string(eagles) + " Eagles paid");
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
    // Hides the row when its record is the same object as the one just claimed in the table.
    Style(commendation);
}

}  // namespace game
