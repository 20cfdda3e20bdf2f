/*
 * Steps through the rating dialog by showing one page object and hiding another. The first answer
 * picks the rating or contact page, and either answer there ends in CloseRateApp.
 */
#include "game/services/RateApp.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/core/ShowObject.h"

namespace game {

void RateApp::EnjoyingTheGame(bool input) {
    ShowObject(enjoingGameObj, false);
    ShowObject(input ? rateUsObj : contactUsObj, true);
}

void RateApp::RateUs(bool input) {
    if (input) engine::Application::OpenURL(engine::Settings::GetString("storePageUrl"));
    CloseRateApp();
}

void RateApp::ContactUs(bool input) {
    if (input) engine::Application::OpenURL(engine::Settings::GetString("contactPageUrl"));
    CloseRateApp();
}

// Hides the root and also resets the pages beneath it.
void RateApp::CloseRateApp() {
    ShowObject(rateAppObj, false);
    ShowObject(enjoingGameObj, true);
    ShowObject(contactUsObj, false);
    ShowObject(rateUsObj, false);
}

}  // namespace game
