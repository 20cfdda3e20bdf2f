#include "engine/platform/services/KeptAdAvailability.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/services/LocalAds.h"
#include "engine/platform/services/Services.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

class KeptAdAvailabilityTest : public ServiceTestFixture {};

// The kept answer follows every change the service makes, and a service installed in the old one's place,
// whatever it reuses of the old one's memory.
TEST_F(KeptAdAvailabilityTest, FollowsTheLoadTheShowAndAReplacedService) {
    auto install = [this](bool autoRequest) -> LocalAds& {
        LocalAds& ads = Services::Current().Install(
            std::make_unique<LocalAds>(engine, LocalAds::Config{{1, 2, AdOutcome::Reward, false}, autoRequest}));
        ads.Start("local-ads-app", false);
        return ads;
    };
    KeptAdAvailability kept(AdKind::Rewarded);
    LocalAds* ads = &install(true);
    ads->Request(AdKind::Rewarded, "r");
    EXPECT_FALSE(kept.IsAvailable("r"));
    engine.RunFor(1.1);
    EXPECT_TRUE(kept.IsAvailable("r"));
    EXPECT_FALSE(kept.IsAvailable("other"));
    EXPECT_TRUE(kept.IsAvailable("r"));
    ads->Show(AdKind::Rewarded, "r");
    EXPECT_FALSE(kept.IsAvailable("r"));
    engine.RunFor(3.2);  // over, and the next one loaded
    EXPECT_TRUE(kept.IsAvailable("r"));

    ads = &install(false);
    EXPECT_FALSE(kept.IsAvailable("r"));
    ads->Request(AdKind::Rewarded, "r");
    engine.RunFor(1.1);
    EXPECT_TRUE(kept.IsAvailable("r"));
}

}  // namespace
}  // namespace engine
