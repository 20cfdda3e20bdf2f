/*
 * Checks sign-in and sign-out of the simulated games service. SignIn answers through its callback
 * on a later frame, after the configured latency, and the result depends on a client id being set,
 * on the injected success flag and on no SignOut coming in between. The session state and the user
 * name follow that answer.
 */
#include "engine/platform/services/LocalGamesServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

class LocalGamesServicesTest : public ServiceTestFixture {};

TEST_F(LocalGamesServicesTest, SignInIsAnsweredLaterWithTheInjectedResult) {
    struct Case {
        const char* name;
        const char* clientId;
        bool succeeds;
        bool expected;
    };
    const Case cases[] = {
        {"configured, succeeds", "local-client-id", true, true},
        {"configured, fails", "local-client-id", false, false},
        {"not configured", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalGamesServices games(engine, {"Vex", c.succeeds, 0.5});
        games.Configure(c.clientId);
        // An empty client id counts as not configured. Signing in is still answered in that case,
        // after the same 0.5 s, but with false.
        EXPECT_EQ(games.IsConfigured(), *c.clientId != '\0');
        std::optional<bool> answer;
        games.SignIn([&](bool success) { answer = success; });
        EXPECT_FALSE(answer.has_value());
        engine.RunFor(0.4);
        EXPECT_FALSE(answer.has_value());
        // Nothing may come by 0.4 s, and this allows up to 0.6 s, so the 0.5 s latency is
        // bracketed from both sides.
        ASSERT_TRUE(engine.RunUntil([&] { return answer.has_value(); }, 0.2));
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(games.IsSignedIn(), c.expected);
        EXPECT_EQ(games.UserName(), c.expected ? "Vex" : "");
    }
}

TEST_F(LocalGamesServicesTest, SigningOutEndsTheSessionAndFailsSignInsOnTheirWay) {
    LocalGamesServices games(engine, {"Vex", true, 0});
    games.Configure("local-client-id");
    std::vector<bool> answers;
    games.SignIn([&](bool ok) { answers.push_back(ok); });
    // Comes before any frame has run, so the sign-in is still waiting. It is set to succeed, yet
    // it must answer false and leave nobody signed in.
    games.SignOut();
    engine.RunFrame();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(games.IsSignedIn());

    games.SignIn([&](bool ok) { answers.push_back(ok); });
    games.SignIn([&](bool ok) { answers.push_back(ok); });  // a second ask while the first is on its way
    engine.RunFrame();
    // Both waiting callers get their own answer in the same frame; neither is dropped or merged.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(games.IsSignedIn());

    games.SetSignInSucceeds(false);
    games.SignOut();
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(games.UserName(), "");
    games.SignIn([&](bool ok) { answers.push_back(ok); });
    engine.RunFrame();
    EXPECT_EQ(answers.back(), false);
    // Counts the calls to SignIn, whatever their result: one cancelled, two successful, one
    // failed.
    EXPECT_EQ(games.SignInCount(), 4);
}

}  // namespace
}  // namespace engine
