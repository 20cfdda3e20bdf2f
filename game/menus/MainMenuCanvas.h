#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "game/core/MonoSingleton.h"

namespace game {

class ScreenSelect;

// The main menu: one canvas whose screens are groups of objects switched on and off as a whole. The
// current screen is kept in screenState, so that closing the settings panel brings it back. The
// encounter and the results screens hand back through ShowTarvos, one screen operation and
// ShowMainMenuCanvas, in either order: none of them depends on another having run.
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
    std::vector<engine::Ref<engine::GameObject>> profileObjects;
    std::vector<engine::Ref<engine::GameObject>> korvanStatsObjects;
    std::vector<engine::Ref<engine::GameObject>> shopObjects;
    std::vector<engine::Ref<engine::GameObject>> storyObjects;
    std::vector<engine::Ref<engine::GameObject>> orsinaxObjects;
    std::vector<engine::Ref<engine::GameObject>> patrolObjects;
    std::vector<engine::Ref<engine::GameObject>> deckBuilderObjects;
    bool isFrontPageDealActive = false;
    engine::Ref<engine::GameObject> frontPageDeal;
    engine::Ref<engine::CanvasInput> rayCaster;  // off while a modal overlay waits for a tap
    bool isDeckCollectionScrolling = false;
    bool isDeckCardDragging = false;
    engine::Ref<engine::GameObject> notEnoughClueCardsWindow;
    MainMenuScreenState screenState = MainMenuScreenState::KorvanStats;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("mainMenuCanvas", mainMenuCanvas);
        v("tarvos", tarvos);
        v("screenSelect", screenSelect);
        v("profileObjects", profileObjects);
        v("korvanStatsObjects", korvanStatsObjects);
        v("shopObjects", shopObjects);
        v("storyObjects", storyObjects);
        v("orsinaxObjects", orsinaxObjects);
        v("patrolObjects", patrolObjects);
        v("deckBuilderObjects", deckBuilderObjects);
        v("isFrontPageDealActive", isFrontPageDealActive);
        v("frontPageDeal", frontPageDeal);
        v("rayCaster", rayCaster);
        v("isDeckCollectionScrolling", isDeckCollectionScrolling);
        v("isDeckCardDragging", isDeckCardDragging);
        v("notEnoughClueCardsWindow", notEnoughClueCardsWindow);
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

private:
    void ChangeTab(int tab);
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
