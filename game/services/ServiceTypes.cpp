/*
 * Puts the service classes into the engine's shared type registry, each under a string equal to
 * its class name, and for some of them adds methods that can be looked up by name. Scene data
 * names types by such strings, so this has to run before a scene that uses one of them is loaded.
 */
#include "game/services/ServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/services/AppsFlyerInitialization.h"
#include "game/services/DoubleRewardsAdvertButton.h"
#include "game/services/FacebookInitialization.h"
#include "game/services/FyberInitialization.h"
#include "game/services/FyberInterstitialInitialization.h"
#include "game/services/GooglePlayServiceHandler.h"
#include "game/services/LinkOutOfGame.h"
#include "game/services/MobileNotificationManagerAndroid.h"
#include "game/services/OSServiceHandler.h"
#include "game/services/PostRewardScreenInterstitial.h"
#include "game/services/RateApp.h"
#include "game/services/RateUsManager.h"

namespace game {

void RegisterServiceTypes() {
    // Held by reference, so the entries land in the one shared registry and not in a copy.
    auto& r = engine::TypeRegistry::Instance();
    r.Register<FyberInitialization>("FyberInitialization");
    r.Register<FyberInterstitialInitialization>("FyberInterstitialInitialization");
    r.Register<PostRewardScreenInterstitial>("PostRewardScreenInterstitial");
    r.Register<DoubleRewardsAdvertButton>("DoubleRewardsAdvertButton");
    r.Register<AppsFlyerInitialization>("AppsFlyerInitialization");
    r.Register<FacebookInitialization>("FacebookInitialization");
    r.Register<MobileNotificationManagerAndroid>("MobileNotificationManagerAndroid");
    r.Register<OSServiceHandler>("OSServiceHandler");
    // The compiler checks the member pointer but not the string beside it: renaming the method in
    // C++ leaves the old text name in force.
    r.Register<GooglePlayServiceHandler>("GooglePlayServiceHandler")
        .Method("AuthenticateUser", &GooglePlayServiceHandler::AuthenticateUser);
    r.Register<RateUsManager>("RateUsManager");
    r.Register<RateApp>("RateApp")
        .Method("EnjoyingTheGame", &RateApp::EnjoyingTheGame)
        .Method("RateUs", &RateApp::RateUs)
        .Method("ContactUs", &RateApp::ContactUs)
        .Method("CloseRateApp", &RateApp::CloseRateApp);
    // The type and its method differ by one word, "To", so neither string can stand in for the
    // other.
    r.Register<LinkOutOfGame>("LinkOutOfGame").Method("LinkToOutOfGame", &LinkOutOfGame::LinkToOutOfGame);
}

}  // namespace game
