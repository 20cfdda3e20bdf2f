/*
 * Switches the main menu between its screens by turning whole groups of objects on and off, with
 * screenState as the memory of where the player is. Opening the settings hides the screens but
 * leaves screenState alone. Closing them through HideSettings with a nonzero argument reads it
 * back and calls the matching Show method. The Show methods of the tabs and the profile call
 * HideSettings themselves, with 0, which closes the panel and goes no further.
 */
#include "game/menus/MainMenuCanvas.h"

#include "engine/platform/Preferences.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ScreenSelect.h"
#include "game/menus/Settings.h"
#include "game/menus/ShopManager.h"
#include "game/menus/TarvosMap.h"
#include "game/results/UnlockPatrols.h"
#include "game/services/RateUsManager.h"

namespace game {

namespace {
using State = MainMenuCanvas::MainMenuScreenState;

// Empty references are passed over, so one unset entry does not keep the rest of the group from
// switching.
void SetGroup(const std::vector<engine::Ref<engine::GameObject>>& group, bool active) {
    for (const auto& object : group)
        if (object) object->SetActive(active);
}

// A screen's sound, which re-showing it as the settings panel closes leaves out.
void PlayUnlessFromSettings(void (AudioManager::*play)(), bool fromSettings) {
    if (!fromSettings) PlayMenuSound(play);
}
}  // namespace

void MainMenuCanvas::Awake() {
    if (engine::Preferences::GetInt("Tutorial") == 1)
        if (AudioManager* audio = AudioManager::Instance()) audio->LoadAudioSettings();
}

void MainMenuCanvas::ChangeTab(int tab) {
    // Tab numbers are not the values of MainMenuScreenState: they run 1 stats, 2 shop, 3 story, 4
    // patrol, 5 deck, so the deck is tab 5 but state 2.
    if (screenSelect) screenSelect->ChangeState(tab);
}

void MainMenuCanvas::ShowMainMenuCanvas() {
    if (mainMenuCanvas) mainMenuCanvas->SetEnabled(true);
    if (RateUsManager* rating = RateUsManager::Instance()) rating->RateApp();
    if (UnlockPatrols* patrols = UnlockPatrols::Instance()) patrols->UnlockPatrol();
}

void MainMenuCanvas::HideMainMenuCanvas() {
    if (mainMenuCanvas) mainMenuCanvas->SetEnabled(false);
}

void MainMenuCanvas::ShowTarvos() {
    if (tarvos) tarvos->SetActive(true);
}

void MainMenuCanvas::HideTarvos() {
    if (TarvosMap* map = TarvosMap::Instance()) map->ResetStoryObjects();
}

// Each screen runs the tab change, its group, the hides in the order listed (an object in two groups
// ends as the later step leaves it), the screen state, then the sound.

void MainMenuCanvas::ShowKorvanStats(bool fromSettings) {
    ChangeTab(1);
    SetGroup(korvanStatsObjects, true);
    // The deal panel is handled apart from the group because it may only appear while the deal
    // runs, which FrontPageDeal reports through this flag.
    if (isFrontPageDealActive && frontPageDeal) frontPageDeal->SetActive(true);
    HideKorvanProfile();
    HideShop();
    HideStory();
    HidePatrol();
    HideDeck();
    HideTarvos();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    screenState = State::KorvanStats;
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuFlagSelect, fromSettings);
}

void MainMenuCanvas::ShowShop(bool fromSettings) {
    ChangeTab(2);
    if (ShopManager* shop = shopManager.TryGet()) shop->ResetShop();
    SetGroup(shopObjects, true);
    HideKorvanProfile();
    HideKorvanStats();
    HideStory();
    HidePatrol();
    HideDeck();
    HideTarvos();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    // Nothing is lost by skipping this on a return from the settings: HideSettings got here
    // because the state was already Shop.
    if (!fromSettings) screenState = State::Shop;
    PlayMenuSound(&AudioManager::PlayMainMenuFlagSelect);  // also when re-shown from the settings panel
}

void MainMenuCanvas::ShowStory(bool setup, bool fromSettings) {
    ChangeTab(3);
    SetGroup(storyObjects, true);
    HideKorvanProfile();
    // Story is the one tabbed screen that does not call HideTarvos, so the map's story objects are
    // not reset here.
    ShowTarvos();
    HideKorvanStats();
    HideShop();
    HidePatrol();
    HideDeck();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    // A return from the settings passes setup as false, so the scenarios are not set up again.
    if (setup)
        if (TarvosMap* map = TarvosMap::Instance()) map->SetupScenarios();
    screenState = State::Story;
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuFlagSelect, fromSettings);
}

void MainMenuCanvas::ShowPatrol(bool fromSettings) {
    ChangeTab(4);
    SetGroup(patrolObjects, true);
    HideKorvanProfile();
    ShowTarvos();
    HideKorvanStats();
    HideShop();
    HideStory();
    HideDeck();
    // This does not undo ShowTarvos above: it resets the map's story objects, while the map object
    // stays switched on.
    HideTarvos();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    screenState = State::Patrol;
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuFlagSelect, fromSettings);
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuMissionsAppear, fromSettings);
}

void MainMenuCanvas::ShowDeck(bool fromSettings) {
    ChangeTab(5);
    SetGroup(deckBuilderObjects, true);
    HideKorvanProfile();
    HideKorvanStats();
    HideShop();
    HideStory();
    HidePatrol();
    HideTarvos();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    screenState = State::Deck;
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuFlagSelect, fromSettings);
}

// The profile leaves the tab bar as it was: the previous tab stays highlighted.
void MainMenuCanvas::ShowKorvanProfile(bool fromSettings) {
    if (playerProfileScript) playerProfileScript->GetKorvanStats();
    SetGroup(profileObjects, true);
    HideKorvanStats();
    HideShop();
    HideStory();
    HidePatrol();
    HideDeck();
    HideTarvos();
    HideSettings(0);
    HideNotEnoughClueCardsWindow();
    screenState = State::KorvanProfile;
    PlayUnlessFromSettings(&AudioManager::PlayMainMenuGeneralSelect, fromSettings);
}

// The screen state stays, so that closing the panel returns to the screen that was open.
void MainMenuCanvas::ShowSettings() {
    if (Settings* settings = Settings::Instance(); settings && settings->settingsObj)
        settings->settingsObj->SetActive(true);
    HideKorvanProfile();
    HideKorvanStats();
    HideShop();
    HideStory();
    HidePatrol();
    HideTarvos();
    HideDeck();
    HideNotEnoughClueCardsWindow();
    // HideSettings brings this group back through ShowOrsinax when screenState is Orsinax.
    HideOrsinax();
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

void MainMenuCanvas::ShowChapter() {
    TarvosMap* map = TarvosMap::Instance();
    // Without the map the state is left as it was, so closing the settings still leads back to the
    // earlier screen.
    if (!map) return;
    if (map->chapterScrollView) map->chapterScrollView->SetActive(true);
    screenState = State::Chapter;
}

// Does not touch screenState. SetStateToOrsinax has to be called as well, or closing the settings
// returns to whichever screen was recorded before.
void MainMenuCanvas::ShowOrsinax() {
    SetGroup(orsinaxObjects, true);
    HideStory();
}

void MainMenuCanvas::HideKorvanStats() {
    SetGroup(korvanStatsObjects, false);
    // Switched off even while the deal is still running; ShowKorvanStats brings it back as long as
    // isFrontPageDealActive is set.
    if (frontPageDeal) frontPageDeal->SetActive(false);
}

void MainMenuCanvas::HideShop() {
    SetGroup(shopObjects, false);
    // The front-page deal also hands the shop an item to purchase, without the shop screen being
    // open, so the window is closed separately from the group.
    if (ShopManager* shop = shopManager.TryGet(); shop && shop->purchaseWindow) shop->purchaseWindow->SetActive(false);
}

void MainMenuCanvas::HideStory() {
    SetGroup(storyObjects, false);
}

void MainMenuCanvas::HidePatrol() {
    SetGroup(patrolObjects, false);
}

void MainMenuCanvas::HideDeck() {
    SetGroup(deckBuilderObjects, false);
}

void MainMenuCanvas::HideKorvanProfile() {
    SetGroup(profileObjects, false);
}

void MainMenuCanvas::HideOrsinax() {
    SetGroup(orsinaxObjects, false);
}

void MainMenuCanvas::HideSettings(int state) {
    Settings* settings = Settings::Instance();
    if (settings && settings->settingsObj) settings->settingsObj->SetActive(false);
    // The Show methods depend on this return. If their call went on to the switch, ShowShop would
    // lead to ShowShop(true), which would call back here, without end.
    if (state == 0) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SaveMusicSettings();
        audio->SaveSFXSettings();
        // Apart from the shop, the screens re-shown below play no sound of their own, so this is
        // the one heard on closing the panel.
        audio->PlayMainMenuGeneralBack();
    }
    // For example, settings opened over the deck leave screenState at Deck, so closing them runs
    // ShowDeck(true). Chapter and Orsinax take no flag because their Show methods play no sound.
    switch (screenState) {
        case State::KorvanStats:
            ShowKorvanStats(true);
            break;
        case State::Shop:
            ShowShop(true);
            break;
        case State::Deck:
            ShowDeck(true);
            break;
        case State::Story:
            ShowStory(false, true);
            break;
        case State::Chapter:
            ShowChapter();
            break;
        case State::Patrol:
            ShowPatrol(true);
            break;
        case State::KorvanProfile:
            ShowKorvanProfile(true);
            break;
        case State::Orsinax:
            ShowOrsinax();
            break;
    }
}

void MainMenuCanvas::OpenNotEnoughClueCardsWindow() {
    // Without the window the error sound is left out too.
    if (!notEnoughClueCardsWindow) return;
    notEnoughClueCardsWindow->SetActive(true);
    PlayMenuSound(&AudioManager::PlayMainMenuError);
}

void MainMenuCanvas::HideNotEnoughClueCardsWindow() {
    if (notEnoughClueCardsWindow) notEnoughClueCardsWindow->SetActive(false);
}

void MainMenuCanvas::PlayTabSelectSound() {
    PlayMenuSound(&AudioManager::PlayMainMenuTabSelect);
}

void MainMenuCanvas::PlayMainMenuGeneralBack() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
}

void MainMenuCanvas::PlayGeneralSelectSFX() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

}  // namespace game
