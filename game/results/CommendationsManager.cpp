/*
 * Fills the missions screen with a row per goal when it is enabled and clears the rows when it is
 * disabled. One constant table links each group list to its goal type, player counter and button
 * destination; both the row building and CounterOf read it, so they agree on which counter a goal
 * uses. A row's button hides the screen and then asks the main menu for another page.
 */
#include "game/results/CommendationsManager.h"

#include <array>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/PostTutorialManager.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/StyleCommendation.h"

namespace game {

namespace {

// The screen's groups in their order: the kind of goal, the player's counter of it, and where the row's
// button goes.
struct GroupRow {
    // Pointers to members name a field or method without an object, so one constant table serves
    // whichever manager and player are applied to it.
    CommendationsManager::Group CommendationsManager::*list;
    CommendationType type;
    int Player::*counter;
    void (CommendationsManager::*goTo)();
};

using M = CommendationsManager;
// Rows are created in this order. A type with no entry here, such as Tutorial, gets no list, and
// CounterOf returns null for it.
const GroupRow kGroups[] = {
    {&M::commendationsZephrin, CommendationType::Zephrin, &Player::completeZephrin, &M::ShowStory},
    {&M::commendationsUpgraded, CommendationType::Upgraded, &Player::completeUpgraded, &M::ShowStory},
    {&M::commendationsVQZ, CommendationType::VQZ, &Player::completeVQZ, &M::ShowStory},
    {&M::commendationsZephrinMedium, CommendationType::ZephrinMedium, &Player::completeZephrinMedium, &M::ShowStory},
    {&M::commendationsUpgradedMedium, CommendationType::UpgradedMedium, &Player::completeUpgradedMedium,
     &M::ShowStory},
    {&M::commendationsVQZMedium, CommendationType::VQZMedium, &Player::completeVQZMedium, &M::ShowStory},
    {&M::commendationsZephrinHard, CommendationType::ZephrinHard, &Player::completeZephrinHard, &M::ShowStory},
    {&M::commendationsUpgradedHard, CommendationType::UpgradedHard, &Player::completeUpgradedHard, &M::ShowStory},
    {&M::commendationsVQZHard, CommendationType::VQZHard, &Player::completeVQZHard, &M::ShowStory},
    {&M::commendationsArrest, CommendationType::Arrest, &Player::arrestProgress, &M::ShowPatrol},
    {&M::commendationsKill, CommendationType::Kill, &Player::killProgress, &M::ShowPatrol},
    {&M::commendationsPatrols, CommendationType::Patrols, &Player::patrolProgress, &M::ShowPatrol},
    {&M::commendationsFacebook, CommendationType::Facebook, &Player::facebookProgress, &M::GoToFacebook},
    {&M::commendationsTwitter, CommendationType::Twitter, &Player::twitterProgress, &M::GoToTwitter},
    {&M::commendationsPurchase, CommendationType::Purchase, &Player::purchaseProgress, &M::ShowShop},
};

// Purchase is 16, the highest value, giving 17 slots. A type with a higher value must replace it
// here before it joins kGroups, or filling the lookup would write past the array.
constexpr size_t kCommendationTypes = static_cast<size_t>(CommendationType::Purchase) + 1;

}  // namespace

const int* CommendationsManager::CounterOf(const Player& player, CommendationType type) {
    // The groups by the value of their type, looked up once: the gold marks ask every frame.
    static const std::array<const GroupRow*, kCommendationTypes> byType = [] {
        std::array<const GroupRow*, kCommendationTypes> table{};
        for (const GroupRow& group : kGroups) table[static_cast<size_t>(group.type)] = &group;
        return table;
    }();
    const auto at = static_cast<size_t>(type);
    // One test covers both ends, since a negative value converts to a very large size_t. NotSet is
    // in range but its slot is null. The result points into the given player, so it must not
    // outlive that player.
    return at < byType.size() && byType[at] ? &(player.*byType[at]->counter) : nullptr;
}

void CommendationsManager::OnEnable() {
    const CommendationDatabase* database = CommendationDatabase::Instance();
    const Player* player = Player::Instance();
    // Leaving here keeps the group lists as they were and creates no rows.
    if (!database || !player || !commendationsPrefab || !commendationsContent) return;
    for (const GroupRow& group : kGroups) {
        Group& list = this->*group.list;
        // Replaces the list instead of adding to it, so reopening the screen does not duplicate
        // goals.
        list = database->GetCommendationsByType(group.type);
        for (const auto& record : list) {
            engine::GameObject* object = engine::Instantiate(commendationsPrefab.Get(), commendationsContent.Get());
            object->SetActive(true);
            StyleCommendation* row = object->GetComponent<StyleCommendation>();
            if (!row) continue;
            row->commendationName = record->commendation.commendationName;
            // A copy of the count at this moment; later progress does not change it through the
            // player's counter.
            row->currentValue = player->*group.counter;
            row->maxValue = record->commendation.maxValue;
            if (row->goToButton) {
                // The listener keeps a reference that is resolved on each tap, not a raw this
                // pointer, so a tap after the manager has gone does nothing.
                const engine::Ref<CommendationsManager> screen(this);
                const auto goTo = group.goTo;
                row->goToButton->onClick.AddListener([screen, goTo] {
                    if (CommendationsManager* s = screen.TryGet()) (s->*goTo)();
                });
            }
            // Comes last, once the name, both values and the button's listener are in place.
            row->Style(record);
        }
    }
}

void CommendationsManager::OnDisable() {
    if (!commendationsContent) return;
    // Gone from the screen now, last first; the objects themselves go at the end of the frame.
    auto& rows = commendationsContent->gameObject()->children();
    // Destruction must stay deferred here: removing a child at once would change the list while
    // the iterators still walk it. The loop takes all children of the content object, not just
    // those with a StyleCommendation.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        (*row)->SetActive(false);
        engine::Destroy(row->get());
    }
}

void CommendationsManager::HideScreen() {
    gameObject()->SetActive(false);
}

void CommendationsManager::ShowStory() {
    // The clue-card hint is requested while the stored value is 0, and before the screen is
    // hidden.
    if (engine::Preferences::GetInt("PostTutorial") == 0)
        if (PostTutorialManager* hints = PostTutorialManager::Instance()) hints->GiveClueCards();
    HideScreen();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowTarvos();
        menu->ShowStoryDefault(true);
        menu->ShowMainMenuCanvas();
    }
}

void CommendationsManager::ShowPatrol() {
    HideScreen();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->ShowPatrol(false);
}

void CommendationsManager::ShowShop() {
    HideScreen();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->ShowShop(false);
}

void CommendationsManager::GoToFacebook() {
    engine::Application::OpenURL(engine::Settings::GetString("socialPageUrl"));
    // Set to 1, not incremented, so repeated visits leave the progress at 1. It is written before
    // the menu is asked for the next page.
    if (Player* player = Player::Instance()) player->facebookProgress = 1;
    HideScreen();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->ShowKorvanStats(false);
}

// Follows the same steps as GoToFacebook, with its own address setting and progress counter.
void CommendationsManager::GoToTwitter() {
    engine::Application::OpenURL(engine::Settings::GetString("secondSocialPageUrl"));
    if (Player* player = Player::Instance()) player->twitterProgress = 1;
    HideScreen();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->ShowKorvanStats(false);
}

}  // namespace game
