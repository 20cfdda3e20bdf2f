/*
 * Gives the menu, tutorial, map and shop classes their names in the engine, so that a string can
 * lead to a type and, for many, to a method of it. RegisterMenuTypes fills the shared TypeRegistry
 * with components, hands the pack-results hooks to AnimationSystem and then calls
 * RegisterShopTypes, which does the same for the shop. No listed method is called here; only its
 * address is passed on. Both functions write to the one registry and keep no state of their own. A
 * new menu class or button method needs its entry here before the registry can offer it by name.
 */
#include "game/menus/MenuTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/menus/AdDroneController.h"
#include "game/menus/ButtonBounce.h"
#include "game/menus/ChapterButton.h"
#include "game/menus/ChapterStarInfo.h"
#include "game/menus/CloseSettings.h"
#include "game/menus/DailyDealItem.h"
#include "game/menus/DailyDealsManager.h"
#include "game/menus/FirstTimeDaily.h"
#include "game/menus/FirstTimeDeckScreen.h"
#include "game/menus/FirstTimeFourHour.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/FirstTimePatrolScreen.h"
#include "game/menus/FirstTimeSupportDeck.h"
#include "game/menus/FrontPageDeal.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/PackResultsHooks.h"
#include "game/menus/PostTutorialManager.h"
#include "game/menus/PurchaseScenario.h"
#include "game/menus/PurchaseWindowAnimationBehaviour.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ScreenSelect.h"
#include "game/menus/Settings.h"
#include "game/menus/ShopCreditPurchase.h"
#include "game/menus/ShopDatabase.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopManager.h"
#include "game/menus/ShopShortcut.h"
#include "game/menus/StoryButton.h"
#include "game/menus/TarvosMap.h"
#include "game/menus/TutorialDataSceneManager.h"

namespace game {

// One call covers the shop as well, because the last line runs RegisterShopTypes. Start-up code
// that calls this should not call the shop function too, or the shop's entries would be registered
// twice.
void RegisterMenuTypes() {
    // Held by reference: entries added to a copy would not reach the shared registry.
    auto& r = engine::TypeRegistry::Instance();
    // Register opens a chain for one type, and each Method call adds a name and a member pointer
    // to it. The compiler checks the pointer but not the string: renaming ShowShop in the class
    // stops this from building until the pointer is updated, while a slip inside the quoted name
    // compiles. Whatever calls a method by name depends on the string, so keep the string when
    // only the C++ name changes.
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
        .Method("PlayGeneralSelectSFX", &MainMenuCanvas::PlayGeneralSelectSFX)
        .Method("SetCommendationRewardState", &MainMenuCanvas::SetCommendationRewardState)
        .Method("CountDownCommendationRewardLoop", &MainMenuCanvas::CountDownCommendationRewardLoop)
        .Method("SkipCommendation", &MainMenuCanvas::SkipCommendation)
        .Method("ResetCommendationRewardState", &MainMenuCanvas::ResetCommendationRewardState)
        .Method("CheckAndPlayLevelUpAnim", &MainMenuCanvas::CheckAndPlayLevelUpAnim)
        .Method("UserInteractedWithLevelUp", &MainMenuCanvas::UserInteractedWithLevelUp)
        .Method("StartPackResultsCountUp", &MainMenuCanvas::StartPackResultsCountUp)
        .Method("UserInteractedWithPackResultsAnim", &MainMenuCanvas::UserInteractedWithPackResultsAnim);
    // The catcher's button taps it.
    r.Register<ScreenCollider>("ScreenCollider").Method("OnPointerTapped", &ScreenCollider::OnPointerTapped);
    // Only the skip is offered by name; the lesson and progress methods are reached from C++ alone
    // as far as this entry goes. A button can fire twice, which is why the method itself checks
    // whether the ending has begun.
    r.Register<NewTutorialManager>("NewTutorialManager")
        .Method("OnButtonSkipTutorialPressed", &NewTutorialManager::OnButtonSkipTutorialPressed);
    // An entry without Method makes the type known by name but gives buttons nothing to call on
    // it. Giving such a class a button handler means adding a Method here too.
    r.Register<TutorialDataSceneManager>("TutorialDataSceneManager");
    r.Register<FirstTimeDeckScreen>("FirstTimeDeckScreen")
        .Method("DisableDeckScreenFirstTimeMessage", &FirstTimeDeckScreen::DisableDeckScreenFirstTimeMessage)
        .Method("DisableDeckScreenUpgradeMessage", &FirstTimeDeckScreen::DisableDeckScreenUpgradeMessage);
    r.Register<FirstTimePatrol>("FirstTimePatrol");
    r.Register<FirstTimePatrolScreen>("FirstTimePatrolScreen");
    r.Register<FirstTimeSupportDeck>("FirstTimeSupportDeck")
        .Method("DisableSwapToSupportMessageTwo", &FirstTimeSupportDeck::DisableSwapToSupportMessageTwo);
    r.Register<PostTutorialManager>("PostTutorialManager")
        .Method("TurnOffVarnelMessage", &PostTutorialManager::TurnOffVarnelMessage);
    r.Register<Settings>("Settings")
        .Method("MusicToggle", &Settings::MusicToggle)
        .Method("SFXToggle", &Settings::SFXToggle)
        .Method("UpdateMusicSlider", &Settings::UpdateMusicSlider)
        .Method("UpdateSFXSlider", &Settings::UpdateSFXSlider)
        .Method("SettingsButtonPressSFX", &Settings::SettingsButtonPressSFX)
        .Method("UnlockAllCards", &Settings::UnlockAllCards);
    r.Register<CloseSettings>("CloseSettings").Method("OnCloseSettingsPressed", &CloseSettings::OnCloseSettingsPressed);
    r.Register<MainMenuController>("MainMenuController");
    r.Register<ButtonBounce>("ButtonBounce");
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
    r.Register<ChapterButton>("ChapterButton").Method("DoubleRewardsAd", &ChapterButton::DoubleRewardsAd);
    r.Register<ChapterStarInfo>("ChapterStarInfo");
    r.Register<PurchaseScenario>("PurchaseScenario")
        .Method("IncrementAmount", &PurchaseScenario::IncrementAmount)
        .Method("DecrementAmount", &PurchaseScenario::DecrementAmount)
        .Method("PurchaseChapter", &PurchaseScenario::PurchaseChapter);
    // State hooks go to AnimationSystem instead of the registry, since they are called with an
    // Animator when a state is entered or left and are not pressed by buttons. They need no Method
    // entries: the engine reaches them through the virtual OnStateEnter and OnStateExit.
    engine::AnimationSystem::RegisterHook<PackResultsInteractionBehaviour>("PackResultsInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<PackResultsPlayBuyCardInSfx>("PackResultsPlayBuyCardInSfx");
    engine::AnimationSystem::RegisterHook<PackResultsReadyForNextPackStage>("PackResultsReadyForNextPackStage");
    // MainMenuCanvas::StartPackResultsCountUp has two ways in: this hook calls it directly, and
    // the registry offers it by name.
    engine::AnimationSystem::RegisterHook<PackResultsStartCountUp>("PackResultsStartCountUp");
    RegisterShopTypes();
}

// Fetches the registry itself, so it does not depend on anything RegisterMenuTypes has set up
// before calling it.
void RegisterShopTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<ShopDatabase>("ShopDatabase");
    r.Register<ShopManager>("ShopManager")
        .Method("ResetShop", &ShopManager::ResetShop)
        .Method("OnYesButtonPressed", &ShopManager::OnYesButtonPressed)
        .Method("OnNoButtonPressed", &ShopManager::OnNoButtonPressed)
        .Method("OnContinueButtonPressed", &ShopManager::OnContinueButtonPressed)
        .Method("TurnOffPurchaseWindow", &ShopManager::TurnOffPurchaseWindow);
    r.Register<ShopItem>("ShopItem")
        .Method("OnItemToPurchaseButtonPressed", &ShopItem::OnItemToPurchaseButtonPressed)
        .Method("RefreshUI", &ShopItem::RefreshUI);
    r.Register<FrontPageDeal>("FrontPageDeal")
        .Method("OnDealsButtonPressed", &FrontPageDeal::OnDealsButtonPressed);
    r.Register<ShopShortcut>("ShopShortcut")
        .Method("OnShortcutButtonPressed", &ShopShortcut::OnShortcutButtonPressed);
    r.Register<FirstTimeDaily>("FirstTimeDaily");
    r.Register<FirstTimeFourHour>("FirstTimeFourHour");
    r.Register<DailyDealsManager>("DailyDealsManager");
    // A purchase by name enters at the single item; DailyDealsManager, registered just above,
    // offers no method of its own.
    r.Register<DailyDealItem>("DailyDealItem").Method("PurchaseItem", &DailyDealItem::PurchaseItem);
    r.Register<AdDroneController>("AdDroneController")
        .Method("InitDrone", &AdDroneController::InitDrone)
        .Method("WatchDroneAdvert", &AdDroneController::WatchDroneAdvert);
    // The shop's own animation hooks are registered with its components, so the shop's entries
    // stay complete in this one function.
    engine::AnimationSystem::RegisterHook<ShopCreditPurchase>("ShopCreditPurchase");
    engine::AnimationSystem::RegisterHook<PurchaseWindowAnimationBehaviour>(
        "PurchaseWindowAnimationBehaviour");
}

}  // namespace game
