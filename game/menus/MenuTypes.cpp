#include "game/menus/MenuTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/menus/ChapterButton.h"
#include "game/menus/ChapterStarInfo.h"
#include "game/menus/FirstTimeDeckScreen.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/FirstTimeSupportDeck.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/PurchaseScenario.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ScreenSelect.h"
#include "game/menus/StoryButton.h"
#include "game/menus/TarvosMap.h"
#include "game/menus/TutorialDataSceneManager.h"

namespace game {

void RegisterMenuTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<MainMenuCanvas>("MainMenuCanvas")
        .Method("ShowMainMenuCanvas", &MainMenuCanvas::ShowMainMenuCanvas)
        .Method("HideMainMenuCanvas", &MainMenuCanvas::HideMainMenuCanvas)
        .Method("ShowTarvos", &MainMenuCanvas::ShowTarvos)
        .Method("HideTarvos", &MainMenuCanvas::HideTarvos)
        .Method("ShowKorvanStats", &MainMenuCanvas::ShowKorvanStats)
        .Method("ShowShop", &MainMenuCanvas::ShowShop)
        .Method("ShowStoryDefault", &MainMenuCanvas::ShowStoryDefault)
        .Method("ShowPatrol", &MainMenuCanvas::ShowPatrol)
        .Method("ShowDeck", &MainMenuCanvas::ShowDeck)
        .Method("ShowKorvanProfile", &MainMenuCanvas::ShowKorvanProfile)
        .Method("ShowSettings", &MainMenuCanvas::ShowSettings)
        .Method("ShowChapter", &MainMenuCanvas::ShowChapter)
        .Method("ShowOrsinax", &MainMenuCanvas::ShowOrsinax)
        .Method("HideSettings", &MainMenuCanvas::HideSettings)
        .Method("SetScreenState", &MainMenuCanvas::SetScreenState)
        .Method("SetStateToOrsinax", &MainMenuCanvas::SetStateToOrsinax)
        .Method("OpenNotEnoughClueCardsWindow", &MainMenuCanvas::OpenNotEnoughClueCardsWindow)
        .Method("HideNotEnoughClueCardsWindow", &MainMenuCanvas::HideNotEnoughClueCardsWindow)
        .Method("PlayTabSelectSound", &MainMenuCanvas::PlayTabSelectSound)
        .Method("PlayMainMenuGeneralBack", &MainMenuCanvas::PlayMainMenuGeneralBack)
        .Method("PlayGeneralSelectSFX", &MainMenuCanvas::PlayGeneralSelectSFX);
    // The catcher's button taps it.
    r.Register<ScreenCollider>("ScreenCollider").Method("OnPointerTapped", &ScreenCollider::OnPointerTapped);
    r.Register<NewTutorialManager>("NewTutorialManager")
        .Method("OnButtonSkipTutorialPressed", &NewTutorialManager::OnButtonSkipTutorialPressed);
    r.Register<TutorialDataSceneManager>("TutorialDataSceneManager");
    r.Register<FirstTimeDeckScreen>("FirstTimeDeckScreen")
        .Method("DisableDeckScreenFirstTimeMessage", &FirstTimeDeckScreen::DisableDeckScreenFirstTimeMessage)
        .Method("DisableDeckScreenUpgradeMessage", &FirstTimeDeckScreen::DisableDeckScreenUpgradeMessage);
    r.Register<FirstTimePatrol>("FirstTimePatrol");
    r.Register<FirstTimeSupportDeck>("FirstTimeSupportDeck");
    r.Register<ScreenSelect>("ScreenSelect").Method("ChangeState", &ScreenSelect::ChangeState);
    r.Register<TarvosMap>("TarvosMap")
        .Method("ChangeDifficulty", &TarvosMap::ChangeDifficulty)
        .Method("OpenStoryMenu", &TarvosMap::OpenStoryMenu)
        .Method("ResetStoryObjects", &TarvosMap::ResetStoryObjects)
        .Method("CloseScenarioInfo", &TarvosMap::CloseScenarioInfo)
        .Method("RefreshCodeAlerts", &TarvosMap::RefreshCodeAlerts)
        .Method("RefreshCodeAlertsConfirmation", &TarvosMap::RefreshCodeAlertsConfirmation)
        .Method("PlayGeneralBackSfx", &TarvosMap::PlayGeneralBackSfx);
    r.Register<StoryButton>("StoryButton");
    r.Register<ChapterButton>("ChapterButton");
    r.Register<ChapterStarInfo>("ChapterStarInfo");
    r.Register<PurchaseScenario>("PurchaseScenario")
        .Method("IncrementAmount", &PurchaseScenario::IncrementAmount)
        .Method("DecrementAmount", &PurchaseScenario::DecrementAmount)
        .Method("PurchaseChapter", &PurchaseScenario::PurchaseChapter);
}

}  // namespace game
