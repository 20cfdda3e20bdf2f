/*
 * Drives the simulated advert service through loading, showing and finishing, and checks what the
 * listener hears, what Shows() records and what IsAvailable answers. Request and Show only set
 * things going; the callbacks arrive while the engine runs frames, so the tests alternate calls
 * with RunFor or RunFrames. A load is described by its seconds to load, seconds to play, outcome
 * and click, and the last config value turns on automatic requests for the next advert. Callbacks
 * are turned into words, so that one comparison checks both their content and their order.
 */
#include "engine/platform/services/LocalAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

class LocalAdsTest : public ServiceTestFixture {
protected:
    // Every callback as a word, with "@seconds" of unscaled time when `timed`.
    AdListener Recorder(bool timed = false) {
        // Each callback gets its own copy of this lambda, with timed held by value, but they all
        // append to the fixture's one list through this, so a listener must not be called after
        // the fixture is gone.
        auto note = [this, timed](std::string what) {
            // Adding a half before the cut to int rounds to the nearest tenth: 2.03 s gives 20.3 +
            // 0.5 = 20.8, which reads as 20. A callback that comes a short frame late still
            // matches.
            if (timed) what += "@" + std::to_string(static_cast<int>(Time::unscaledTime() * 10 + 0.5f));
            events.push_back(what);
        };
        AdListener l;
        l.onRequestStarted = [note](const std::string&) { note("requested"); };
        l.onAvailable = [note](const std::string&) { note("available"); };
        l.onUnavailable = [note](const std::string&) { note("unavailable"); };
        l.onShown = [note](const std::string&) { note("shown"); };
        l.onClicked = [note](const std::string&) { note("clicked"); };
        l.onHidden = [note](const std::string&) { note("hidden"); };
        l.onShowFailed = [note](const std::string&, const std::string&) { note("failed"); };
        // The flag becomes part of the word, so a skipped advert cannot pass for a rewarded one
        // when the lists are compared.
        l.onCompleted = [note](const std::string&, bool rewarded) {
            note(rewarded ? "completed+reward" : "completed-no-reward");
        };
        return l;
    }
    Events events;
};

TEST_F(LocalAdsTest, CallbacksFollowTheOutcomeInOrder) {
    struct Case {
        const char* name;
        AdKind kind;
        AdOutcome outcome;
        bool click;
        bool started;
        double showAfter;  // seconds after the request; the advert loads in 1 s and plays for 2 s
        // What Shows() must hold for the attempt. It is None when nothing could play, so it
        // differs from outcome in the rows shown too early or before Start.
        AdOutcome recorded;
        Events expected;
    };
    const AdKind R = AdKind::Rewarded, I = AdKind::Interstitial;
    // clang-format off
    const Case cases[] = {
        {"rewarded, watched", R, AdOutcome::Reward, false, true, 1.5, AdOutcome::Reward,
         {"requested", "available", "shown", "completed+reward", "hidden", "unavailable"}},
        {"rewarded, skipped", R, AdOutcome::Skip, false, true, 1.5, AdOutcome::Skip,
         {"requested", "available", "shown", "completed-no-reward", "hidden", "unavailable"}},
        {"rewarded, clicked", R, AdOutcome::Reward, true, true, 1.5, AdOutcome::Reward,
         {"requested", "available", "shown", "clicked", "completed+reward", "hidden", "unavailable"}},
        {"rewarded, fails to play", R, AdOutcome::Fail, false, true, 1.5, AdOutcome::Fail,
         {"requested", "available", "failed", "unavailable"}},
        {"rewarded, never loads", R, AdOutcome::None, false, true, 1.5, AdOutcome::None,
         {"requested", "unavailable", "failed", "unavailable"}},
        {"rewarded, shown while loading", R, AdOutcome::Reward, false, true, 0.5, AdOutcome::None,
         {"requested", "failed", "unavailable", "available"}},
        {"rewarded, before Start", R, AdOutcome::Reward, false, false, 1.5, AdOutcome::None,
         {"unavailable", "failed", "unavailable"}},
        {"interstitial, watched", I, AdOutcome::Reward, false, true, 1.5, AdOutcome::Reward,
         {"requested", "available", "shown", "hidden", "unavailable"}},
        {"interstitial, skipped", I, AdOutcome::Skip, false, true, 1.5, AdOutcome::Skip,
         {"requested", "available", "shown", "hidden", "unavailable"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Automatic requests are off, so each list stops with the first advert; with them on,
        // another "requested" would follow the end of a show.
        LocalAds ads(engine, {{1, 2, c.outcome, c.click}, false});
        if (c.started) ads.Start("local-ads-app", false);
        ads.SetListener(c.kind, Recorder());
        ads.Request(c.kind, "placement");
        EXPECT_TRUE(events.empty());
        engine.RunFor(c.showAfter);
        const size_t before = events.size();
        ads.Show(c.kind, "placement");
        EXPECT_EQ(events.size(), before);  // nothing is told inside Show
        // Covers the 2 s of play. It also covers the row shown at 0.5 s, whose 1 s load is still
        // under way: the show fails, but the load goes on and ends that list with "available".
        engine.RunFor(5);
        EXPECT_EQ(events, c.expected);
        ASSERT_EQ(ads.Shows().size(), 1u);
        EXPECT_EQ(ads.Shows()[0].kind, c.kind);
        EXPECT_EQ(ads.Shows()[0].placementId, "placement");
        EXPECT_EQ(ads.Shows()[0].outcome, c.recorded);
        // The advert is used up by a show, played or failed, so only the row whose load finished
        // after its failed show still has one.
        EXPECT_EQ(ads.IsAvailable(c.kind, "placement"), c.expected.back() == "available");
    }
}

TEST_F(LocalAdsTest, AvailableAfterTheDelayPlaysForItsTimeThenLoadsTheNext) {
    // Loads in 2 s, plays for 3 s and requests the next advert by itself, which the expected times
    // below are built from.
    LocalAds ads(engine, {{2, 3, AdOutcome::Reward, false}, true});
    ads.Start("local-ads-app", true);
    EXPECT_TRUE(ads.Consent());
    ads.SetListener(AdKind::Rewarded, Recorder(true));
    ads.Request(AdKind::Rewarded, "r");
    ads.Request(AdKind::Rewarded, "r");  // already loading: no second load
    engine.RunFor(1.9);
    EXPECT_FALSE(ads.IsAvailable(AdKind::Rewarded, "r"));
    engine.RunFor(0.1);
    EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "r"));
    EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "r"));

    ads.Show(AdKind::Rewarded, "r");
    EXPECT_FALSE(ads.IsAvailable(AdKind::Rewarded, "r"));
    engine.RunFor(1);
    ads.Show(AdKind::Rewarded, "r");  // one advert at a time
    // Ends near 2.0 + 1 + 5.1 = 8.1 s, past the end of play at 5.0 and the automatic load that is
    // ready at 7.0.
    engine.RunFor(5.1);
    // Times in tenths of a second: shown at 2.0 (+ a frame), over at 5.0, the next one ready at 7.0.
    const Events expected{"requested@0",    "available@20",        "shown@20",
                          "failed@30",      "completed+reward@50", "hidden@50",
                          "unavailable@50", "requested@50",        "available@70"};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(ads.Shows().size(), 2u);
    // The refused second show is recorded too, with None, and does not disturb the advert that was
    // playing.
    EXPECT_EQ(ads.Shows()[1].outcome, AdOutcome::None);
    EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "r"));
}

TEST_F(LocalAdsTest, ScriptedLoadsComeFirstThenTheSimulation) {
    // With zero seconds to load and play, only the frames themselves delay anything. Automatic
    // requests bring an advert after each show, so the one Request below is enough for the whole
    // loop.
    LocalAds ads(engine, {{0, 0, AdOutcome::Reward, false}, true});
    ads.Start("local-ads-app", false);
    // Scripts queue up per kind and each load takes the next one; when they run out, loads go back
    // to the config's Reward.
    ads.ScriptNext(AdKind::Rewarded, {0, 0, AdOutcome::Skip, false});
    ads.ScriptNext(AdKind::Rewarded, {0, 0, AdOutcome::Fail, false});
    ads.ScriptNext(AdKind::Interstitial, {0, 0, AdOutcome::None, false});
    ads.SetListener(AdKind::Rewarded, Recorder());
    ads.Request(AdKind::Rewarded, "r");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine.RunUntil([&] { return ads.IsAvailable(AdKind::Rewarded, "r"); }, 1)) << i;
        ads.Show(AdKind::Rewarded, "r");
    }
    // The loop ends right after the last Show, so its callbacks need a few more frames to arrive.
    engine.RunFrames(3);
    std::vector<AdOutcome> outcomes;
    for (const auto& show : ads.Shows()) outcomes.push_back(show.outcome);
    EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Skip, AdOutcome::Fail, AdOutcome::Reward}));
    // Three shows give only two completions, because the scripted Fail never reaches onCompleted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "completed+reward"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "completed-no-reward"), 1);

    // The interstitial script was kept for the interstitial's first load.
    ads.Request(AdKind::Interstitial, "i");
    engine.RunFrames(2);
    EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "i"));
    // The None script was spent on the first load, so this one uses the config and becomes
    // available.
    ads.Request(AdKind::Interstitial, "i");
    engine.RunFrames(2);
    EXPECT_TRUE(ads.IsAvailable(AdKind::Interstitial, "i"));
}

TEST(LocalAdsOutcome, NamesReadBack) {
    for (AdOutcome o : {AdOutcome::Reward, AdOutcome::Skip, AdOutcome::Fail, AdOutcome::None})
        EXPECT_EQ(LocalAds::OutcomeFromName(LocalAds::OutcomeName(o)), o);
    // Names must match in case, so the capitalised spelling gives no outcome instead of a near
    // match.
    EXPECT_EQ(LocalAds::OutcomeFromName("Reward"), std::nullopt);
}

}  // namespace
}  // namespace engine
