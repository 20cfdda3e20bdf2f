// The social SDK's activation from the shipped scene: at start, initialising it first, and whenever the
// game comes back; going away reports nothing.
#include "game/services/FacebookInitialization.h"

#include <gtest/gtest.h>

#include "tests/game/services/ServiceWorld.h"

namespace {

using servicetest::ServiceWorld;

TEST(FacebookInitialization, ReportsAnActivationAtStartAndOnEveryReturn) {
    ServiceWorld w;
    w.engine->RunFrame();
    EXPECT_EQ(w.Events("activateApp").size(), 1u);
    w.engine->SendApplicationPause(true);
    w.engine->SendApplicationFocus(false);
    EXPECT_EQ(w.Events("activateApp").size(), 1u);
    w.engine->SendApplicationPause(false);
    EXPECT_EQ(w.Events("activateApp").size(), 2u);
    w.engine->SendApplicationFocus(true);  // a return may bring both
    const auto activations = w.Events("activateApp");
    ASSERT_EQ(activations.size(), 3u);
    EXPECT_EQ(activations[0]["service"], "social");
}

}  // namespace
