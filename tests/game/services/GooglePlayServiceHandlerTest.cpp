// Games-services sign-in from the shipped scene: signed in at start, kept signed in when the handler is
// enabled again, signed out only by the toggle.
#include "game/services/GooglePlayServiceHandler.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/services/GamesServices.h"
#include "engine/scene/World.h"
#include "tests/game/services/ServiceWorld.h"

namespace {

using engine::LogLevel;
using servicetest::ServiceWorld;

TEST(GooglePlayServiceHandler, SignsInAtStartAndStaysSignedInWhenEnabledAgain) {
    engine::LogCapture log;
    ServiceWorld w;
    engine::GamesServices& games = engine::GamesServices::Current();
    w.engine->RunFor(0.6);
    ASSERT_TRUE(games.IsSignedIn());
    // The name is the player's own: it reaches the plain log, never an error line.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Welcome Player"));
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Error) {
            EXPECT_EQ(line.text.find("Player"), std::string::npos) << line.text;
        }
    }

    auto* handler = engine::FindObjectOfType<game::GooglePlayServiceHandler>();
    ASSERT_NE(handler, nullptr);
    handler->gameObject()->SetActive(false);
    handler->gameObject()->SetActive(true);
    w.engine->RunFor(0.6);
    EXPECT_TRUE(games.IsSignedIn());
    EXPECT_FALSE(log.Contains("Signing out."));

    handler->AuthenticateUser();  // the toggle
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Signing out."));
}

TEST(GooglePlayServiceHandler, AFailedSignInIsLoggedAndTheGameGoesOn) {
    engine::LogCapture log;
    ServiceWorld w(servicetest::Advert(engine::AdOutcome::Reward), R"({"gamesServicesSignInSucceeds": false})");
    w.engine->RunFor(0.6);
    EXPECT_FALSE(engine::GamesServices::Current().IsSignedIn());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Authentication failed."));
    EXPECT_NE(w.menu, nullptr);
}

}  // namespace
