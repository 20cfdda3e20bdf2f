/*
 * Switches the lose screen between its advert button and the no-advert button. The advert state is
 * read afresh on enabling and in every late update, so an advert that becomes ready while the
 * screen is open needs no further call. ContinueAdButton changes the wish, and the buttons follow
 * at the next update.
 */
#include "game/encounter/ContinueAdAvailability.h"

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "game/core/ShowObject.h"
#include "game/services/FyberInitialization.h"

namespace game {

void ContinueAdAvailability::OnEnable() {
    RefreshAvailability();
    UpdateAdButtons();
}

void ContinueAdAvailability::LateUpdate() {
    RefreshAvailability();
    UpdateAdButtons();
}

void ContinueAdAvailability::UpdateAdButtons() {
    const bool offer = adDesired && adAvailable;
    ShowObject(watchAdButton, offer);
    ShowObject(noAdAvailableButton, !offer);
}

void ContinueAdAvailability::ContinueAdButton(bool display) {
    adDesired = display;
    RefreshAvailability();
    engine::Log::Info("ContinueAdButton: " + engine::BoolText(display) +
                      ", adAvailable: " + engine::BoolText(adAvailable));
}

void ContinueAdAvailability::RefreshAvailability() {
    const FyberInitialization* ads = FyberInitialization::Instance();
    adAvailable = ads && ads->isAdAvailable();
}

}  // namespace game
