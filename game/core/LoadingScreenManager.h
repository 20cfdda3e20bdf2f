#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The screen between the city map and a fight: it shows the mission's narration, loads the scene
// "Encounter" with a progress bar and then offers the way in (a code alert first shows the arrival).
// It lives outside "Encounter", from start-up on.
class LoadingScreenManager : public MonoSingleton<LoadingScreenManager> {
public:
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> cutsceneSpeech;  // the speech panel of the loading texts
    // Fight-screen objects hidden while the loading screen (or the code-alert outro) is up.
    std::vector<engine::Ref<engine::GameObject>> cutsceneObjectToTurnOff;
    engine::Ref<engine::GameObject> loadingObject;  // the loading indicator group
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> loadingBarText;
    engine::Ref<engine::Text> loadingNarrationText;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::GameObject> arrivedContinueButton;  // a code alert's way to the arrival
    bool isLoadingComplete = false;  // "Encounter" is loaded and the hold after it is over
    bool perpsAndCivsLoaded = false;
    std::shared_ptr<engine::AsyncOperation> loadingOperation;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("loadingScreen", loadingScreen);
        v("cutsceneSpeech", cutsceneSpeech);
        v("cutsceneObjectToTurnOff", cutsceneObjectToTurnOff);
        v("loadingObject", loadingObject);
        v("loadingBar", loadingBar);
        v("loadingBarText", loadingBarText);
        v("loadingNarrationText", loadingNarrationText);
        v("loadingText", loadingText);
        v("continueButton", continueButton);
        v("arrivedContinueButton", arrivedContinueButton);
    }

    // An empty text keeps what the labels showed before.
    void SetUpAndShowLoadingScreen(std::string narration, std::string text);
    engine::Routine LoadingRoutine();
    void LoadingComplete();
    void StartArriveRoutine();
    engine::Routine ArriveRoutine();
    // Enters the fight.
    void ContinueButtonPressed();
};

}  // namespace game
