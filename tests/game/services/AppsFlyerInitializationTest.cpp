// The attribution service's start from the shipped scene: its secret key from the environment or the
// player's settings file, and without one the service off after one log line.
#include "game/services/AppsFlyerInitialization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/services/Attribution.h"
#include "game/services/ServiceEvents.h"
#include "tests/game/services/ServiceWorld.h"

namespace {

using servicetest::ServiceWorld;

struct KeyFromTheEnvironment {
    explicit KeyFromTheEnvironment(const char* key) {
        if (key)
            setenv(game::AppsFlyerInitialization::kDevKeyVariable, key, 1);
        else
            unsetenv(game::AppsFlyerInitialization::kDevKeyVariable);
    }
    ~KeyFromTheEnvironment() { unsetenv(game::AppsFlyerInitialization::kDevKeyVariable); }
};

TEST(AppsFlyerInitialization, TheKeyComesFromTheEnvironmentElseTheSettingsFile) {
    struct Case {
        const char* environment;
        const char* settings;
        bool started;
        const char* shown;  // how the key in use appears in the log
    };
    const Case cases[] = {
        {nullptr, "", false, nullptr},
        {nullptr, R"({"attributionDevKey": "settings-key-0000-SETS"})", true, "(...SETS)"},
        {"environment-key-111-ENVS", R"({"attributionDevKey": "settings-key-0000-SETS"})", true, "(...ENVS)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        KeyFromTheEnvironment key(c.environment);
        engine::LogCapture log;
        ServiceWorld w(servicetest::Advert(engine::AdOutcome::Reward), c.settings);
        w.engine->RunFrame();
        EXPECT_EQ(engine::Attribution::Current().IsStarted(), c.started);
        game::ServiceEvents::Send(game::ServiceEvents::Pair::LevelUp);
        EXPECT_EQ(w.Events("af_level_achieved").size(), c.started ? 1u : 0u);
        EXPECT_EQ(w.Events("fb_mobile_level_achieved").size(), 1u);  // the social SDK goes on regardless
        if (c.started) {
            EXPECT_TRUE(log.Contains(c.shown));
        } else {
            EXPECT_EQ(log.Count("Attribution is off"), 1);
            EXPECT_EQ(log.Count("Attribution"), 1);  // that one line, nothing per event
        }
        for (const engine::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find("key-0000"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("key-111"), std::string::npos) << line.text;
        }
    }
}

}  // namespace
