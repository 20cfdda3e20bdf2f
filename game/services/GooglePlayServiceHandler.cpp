#include "game/services/GooglePlayServiceHandler.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/GamesServices.h"

namespace game {

void GooglePlayServiceHandler::OnEnable() {
    engine::GamesServices& games = engine::GamesServices::Current();
    if (!games.IsConfigured()) games.Configure(engine::Settings::GetString("gamesServicesClientId"));
    // Only a sign-in: the toggle would sign out a player who is already signed in.
    if (!games.IsSignedIn()) AuthenticateUser();
}

void GooglePlayServiceHandler::AuthenticateUser() {
    engine::GamesServices& games = engine::GamesServices::Current();
    if (games.IsSignedIn()) {
        engine::Log::Error("Signing out.");
        games.SignOut();
        return;
    }
    games.SignIn([](bool success) {
        // The player's name is theirs: it goes to the plain log, never to error reports.
        if (success)
            engine::Log::Info("Welcome " + engine::GamesServices::Current().UserName());
        else
            engine::Log::Error("Authentication failed.");
    });
}

}  // namespace game
