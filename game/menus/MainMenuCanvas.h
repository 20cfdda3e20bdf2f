#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"
#include "game/menus/PackResultsState.h"
#include "game/results/PlayerProfile.h"
#include "game/results/ResultData.h"

namespace game {

class ScreenSelect;
class ShopManager;

// The main menu: one canvas whose screens are groups of objects switched on and off as a whole. The
// current screen is kept in screenState, so that closing the settings panel brings it back. The
// encounter and the results screens hand back through ShowTarvos, one screen operation and
// ShowMainMenuCanvas, in either order: none of them depends on another having run. Three overlays play
// over the current screen (MainMenuOverlays.cpp): the reward of a collected commendation or daily task,
// the level-up, and the cards of an opened pack.
class MainMenuCanvas : public MonoSingleton<MainMenuCanvas> {
public:
    enum class MainMenuScreenState : int32_t {
        KorvanStats = 0,
        Shop = 1,
        Deck = 2,
        Story = 3,
        Chapter = 4,
        Patrol = 5,
        KorvanProfile = 6,
        Orsinax = 7,
    };

    engine::Ref<engine::Canvas> mainMenuCanvas;
    engine::Ref<engine::GameObject> tarvos;  // the city map's object
    engine::Ref<ScreenSelect> screenSelect;
    engine::Ref<PlayerProfile> playerProfileScript;
    std::vector<engine::Ref<engine::GameObject>> profileObjects;
    std::vector<engine::Ref<engine::GameObject>> korvanStatsObjects;
    std::vector<engine::Ref<engine::GameObject>> shopObjects;
    std::vector<engine::Ref<engine::GameObject>> storyObjects;
    std::vector<engine::Ref<engine::GameObject>> orsinaxObjects;
    std::vector<engine::Ref<engine::GameObject>> patrolObjects;
    std::vector<engine::Ref<engine::GameObject>> deckBuilderObjects;
    bool isFrontPageDealActive = false;
    engine::Ref<engine::GameObject> frontPageDeal;
    engine::Ref<ShopManager> shopManager;  // the shop screen's controller; others reach the shop here
    engine::Ref<engine::CanvasInput> rayCaster;  // off while a modal overlay waits for a tap
    // The commendation reward: switched on by the collect buttons, off by its animation's last step.
    engine::Ref<engine::GameObject> commendationRewardObj;
    engine::Ref<engine::Animator> commendationRewardAnim;  // integer commendationRewardState, trigger "Skip"
    // The level-up: raised by each level-up, shown when a results screen closes.
    engine::Ref<engine::GameObject> levelUpObj;
    engine::Ref<engine::Animator> levelUpAnim;  // trigger "UserInteracted"
    engine::Ref<engine::Text> levelUpText;
    bool playLevelAnim = false;
    // The pack results: one stage per card of an opened pack.
    engine::Ref<engine::GameObject> packResultAnimObj;
    engine::Ref<engine::Animator> packResultAnim;  // integer "State" (a PackResultsState), "UserInteracted"
    engine::Ref<engine::Image> actionCardImage;
    engine::Ref<engine::Text> actionCardMultiplierText;
    engine::Ref<engine::Text> actionCardNameText;
    engine::Ref<engine::Text> actionCardQuantityText;
    engine::Ref<engine::GameObject> actionCardQuantityBar;  // its horizontal scale is the fill
    engine::Ref<engine::Text> actionCardRarity;
    engine::Ref<engine::Image> specialCardImage;
    engine::Ref<engine::Text> specialCardMultiplierText;
    engine::Ref<engine::Text> specialCardNameText;
    engine::Ref<engine::Text> armourCardMultiplierText;
    engine::Ref<engine::Text> medipackCardMultiplierText;
    engine::Ref<engine::Text> interrogationCardMultiplierText;
    bool readyForNextPackStage = false;  // the animation lets the stage on show end
    bool isDeckCollectionScrolling = false;
    bool isDeckCardDragging = false;
    engine::Ref<engine::GameObject> notEnoughClueCardsWindow;
    engine::Ref<engine::Image> specialCardBack;
    engine::Ref<engine::Image> specialCardBorder;
    engine::Color redActionCard{1, 0, 0, 1};      // special actions other than armour and healing
    engine::Color purpleSpecialCard{0.6f, 0.2f, 0.8f, 1};  // traits
    std::string commendationRewardState = "State";
    int commendationRewardInt = 0;
    engine::Coroutine packResultsRoutine;  // the running experience count-up, or none
    CardDuplicates packDuplicate;          // the stage on show
    MainMenuScreenState screenState = MainMenuScreenState::KorvanStats;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("mainMenuCanvas", mainMenuCanvas);
        v("tarvos", tarvos);
        v("screenSelect", screenSelect);
        v("playerProfileScript", playerProfileScript);
        v("profileObjects", profileObjects);
        v("korvanStatsObjects", korvanStatsObjects);
        v("shopObjects", shopObjects);
        v("storyObjects", storyObjects);
        v("orsinaxObjects", orsinaxObjects);
        v("patrolObjects", patrolObjects);
        v("deckBuilderObjects", deckBuilderObjects);
        v("isFrontPageDealActive", isFrontPageDealActive);
        v("frontPageDeal", frontPageDeal);
        v("shopManager", shopManager);
        v("rayCaster", rayCaster);
        v("commendationRewardObj", commendationRewardObj);
        v("commendationRewardAnim", commendationRewardAnim);
        v("levelUpObj", levelUpObj);
        v("levelUpAnim", levelUpAnim);
        v("levelUpText", levelUpText);
        v("playLevelAnim", playLevelAnim);
        v("packResultAnimObj", packResultAnimObj);
        v("packResultAnim", packResultAnim);
        v("actionCardImage", actionCardImage);
        v("actionCardMultiplierText", actionCardMultiplierText);
        v("actionCardNameText", actionCardNameText);
        v("actionCardQuantityText", actionCardQuantityText);
        v("actionCardQuantityBar", actionCardQuantityBar);
        v("actionCardRarity", actionCardRarity);
        v("specialCardImage", specialCardImage);
        v("specialCardMultiplierText", specialCardMultiplierText);
        v("specialCardNameText", specialCardNameText);
        v("armourCardMultiplierText", armourCardMultiplierText);
        v("medipackCardMultiplierText", medipackCardMultiplierText);
        v("interrogationCardMultiplierText", interrogationCardMultiplierText);
        v("readyForNextPackStage", readyForNextPackStage);
        v("isDeckCollectionScrolling", isDeckCollectionScrolling);
        v("isDeckCardDragging", isDeckCardDragging);
        v("notEnoughClueCardsWindow", notEnoughClueCardsWindow);
        v("specialCardBack", specialCardBack);
        v("specialCardBorder", specialCardBorder);
        v("redActionCard", redActionCard);
        v("purpleSpecialCard", purpleSpecialCard);
        v("commendationRewardState", commendationRewardState);
        v("commendationRewardInt", commendationRewardInt);
        v("screenState", screenState);
    }

    // Applies the stored audio settings once the tutorial is done.
    void Awake() override;

    void ShowMainMenuCanvas();
    // The screen groups keep their state while the canvas is off.
    void HideMainMenuCanvas();
    void ShowTarvos();
    // Closes the map's panels; the map object itself stays active.
    void HideTarvos();

    // Screen operations. fromSettings is true only when closing the settings panel re-shows a screen.
    void ShowKorvanStats(bool fromSettings);
    void ShowShop(bool fromSettings);
    void ShowStory(bool setup, bool fromSettings);
    void ShowStoryDefault(bool setup) { ShowStory(setup, false); }
    void ShowPatrol(bool fromSettings);
    void ShowDeck(bool fromSettings);
    void ShowKorvanProfile(bool fromSettings);
    void ShowSettings();
    void ShowChapter();
    void ShowOrsinax();

    void HideKorvanStats();
    void HideShop();
    void HideStory();
    void HidePatrol();
    void HideDeck();
    void HideKorvanProfile();
    void HideOrsinax();
    // 0 only closes the panel; any other value also stores the audio settings and re-shows the screen
    // of screenState.
    void HideSettings(int state);

    void SetScreenState(MainMenuScreenState state) { screenState = state; }
    void SetStateToOrsinax() { screenState = MainMenuScreenState::Orsinax; }

    void OpenNotEnoughClueCardsWindow();
    void HideNotEnoughClueCardsWindow();

    // Sounds for the scene's buttons.
    void PlayTabSelectSound();
    void PlayMainMenuGeneralBack();
    void PlayGeneralSelectSFX();

    // Commendation reward. The argument (the reward's Eagles) does not change what is shown: the loop
    // counter starts at 1 and each entry of the animation's loop state counts it down.
    void SetCommendationRewardState(int state);
    void CountDownCommendationRewardLoop();
    void SkipCommendation();
    void ResetCommendationRewardState();

    // Level-up: shown, with the level at that moment, when a level-up has come since the last showing.
    void CheckAndPlayLevelUpAnim();
    void UserInteractedWithLevelUp();

    // Pack results: the cards of an opened pack, one stage each; the list is only read. Entries of a
    // kind the reveal has no stage for are passed over.
    void StartCardPackAnim(std::vector<CardDuplicates> cardsRewarded);
    void SetPackResultsStateAndMultiplierAmount(PackResultsState state, int amount,
                                                std::shared_ptr<BaseCard> cardRewarded, bool isGrenade);
    void StartPackResultsCountUp();
    void UserInteractedWithPackResultsAnim();
    engine::Routine PackResultsRoutine(std::vector<CardDuplicates> cardsRewarded);
    engine::Routine PackResultsCountUpRoutine();

private:
    void ChangeTab(int tab);
    // The card's experience against what its level needs, on the pack-results stage.
    void ShowPackExperience(const BaseCard& card, int experience);
    engine::Coroutine packResultsReveal_;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::MainMenuCanvas::MainMenuScreenState,
                  {game::MainMenuCanvas::MainMenuScreenState::KorvanStats, "KorvanStats"},
                  {game::MainMenuCanvas::MainMenuScreenState::Shop, "Shop"},
                  {game::MainMenuCanvas::MainMenuScreenState::Deck, "Deck"},
                  {game::MainMenuCanvas::MainMenuScreenState::Story, "Story"},
                  {game::MainMenuCanvas::MainMenuScreenState::Chapter, "Chapter"},
                  {game::MainMenuCanvas::MainMenuScreenState::Patrol, "Patrol"},
                  {game::MainMenuCanvas::MainMenuScreenState::KorvanProfile, "KorvanProfile"},
                  {game::MainMenuCanvas::MainMenuScreenState::Orsinax, "Orsinax"});
