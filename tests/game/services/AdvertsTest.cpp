// Rewarded adverts from the shipped chapter entries and the outcome each request comes back with, the
// sound around an advert, and the interstitial after a reward screen.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameTimeManager.h"
#include "game/encounter/Encounter.h"
#include "game/results/VarnelsRewardsHandler.h"
#include "game/services/DoubleRewardsAdvertButton.h"
#include "game/services/DroneAdvertHandler.h"
#include "tests/game/services/ServiceWorld.h"

namespace {

using engine::AdKind;
using engine::AdOutcome;
using engine::LogCapture;
using servicetest::Advert;
using servicetest::Json;
using servicetest::ServiceWorld;

constexpr int kStreetSweep = 6;  // the first story's chapter that is open on Easy

// The menu's drone as the advert service sees it: it counts what it is told.
struct CountingDrone : game::DroneAdvertHandler {
    int paid = 0;
    int failed = 0;
    void AdWatchedSuccessfully() override { ++paid; }
    void AdFailedToShow() override { ++failed; }
};

struct ChapterAdvert : ServiceWorld {
    game::ChapterButton* entry = nullptr;
    engine::GameObject* watch = nullptr;
    engine::GameObject* noAdvert = nullptr;

    explicit ChapterAdvert(AdOutcome outcome, const std::string& settings = "")
        : ServiceWorld(Advert(outcome), settings) {
        Locate();
    }
    // The entry of the list as it stands (a rebuild makes new ones).
    void Locate() {
        entry = menutest::MenuWorld::EntryOf(OpenStories(), kStreetSweep);
        if (!entry) return;
        engine::Transform* offer = entry->transform()->Find("UnlockedObject/DoubleRewards");
        watch = offer ? offer->Find("WatchButton")->gameObject() : nullptr;
        noAdvert = offer ? offer->Find("NoAdvert")->gameObject() : nullptr;
    }
    bool Offered() const { return watch && watch->activeInHierarchy() && !noAdvert->activeInHierarchy(); }
    bool ChapterStarted() const {
        const game::Encounter* e = game::Encounter::instance.TryGet();
        return e && e->isPlayingScenario && e->scenarioSelected && e->scenarioSelected->id == kStreetSweep &&
               !menu->mainMenuCanvas->enabled();
    }
    bool MusicOn() const { return audio->musicAudioSource->enabled(); }
    bool EffectsOn() const { return audio->sfxAudioSource->enabled(); }
};

// Watched to the end: the chapter starts as from its play button, with the credits doubled, the
// interstitial clock restarted and the advert reported; the sound is off while it plays.
TEST(Adverts, AChaptersWatchedAdvertStartsItWithDoubleCredits) {
    ChapterAdvert w(AdOutcome::Reward, R"({"attributionDevKey": "test-key"})");
    ASSERT_NE(w.entry, nullptr);
    EXPECT_FALSE(w.Offered());  // none ready yet
    w.engine->RunFor(0.6);
    ASSERT_TRUE(w.Offered());
    w.clock->Advance(100);
    ASSERT_TRUE(w.watch->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(w.MusicOn());
    EXPECT_FALSE(w.EffectsOn());
    EXPECT_FALSE(w.ChapterStarted());
    w.engine->RunFor(1.1);
    EXPECT_TRUE(w.ChapterStarted());
    EXPECT_TRUE(w.Results()->hasWatchedAdvert);
    EXPECT_EQ(w.player->GetInterstitialStartTime(), game::GameTimeManager::GetEpochTime());
    EXPECT_TRUE(w.MusicOn());
    EXPECT_TRUE(w.EffectsOn());

    const auto x2 = w.Events("x2 Advert Occured");
    ASSERT_EQ(x2.size(), 1u);
    EXPECT_EQ(x2[0]["parameters"], Json::parse(R"({"AdLocation": "Chapter Button", "ScenarioName": "ZEPHRIN",
                                                    "EncounterID": 6, "PlayerLevel": 1})"));
    const auto social = w.Events("fb_mobile_content_view");
    const auto attribution = w.Events("af_ad_view");
    ASSERT_EQ(social.size(), 1u);
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(social[0]["parameters"]["fb_content_id"], "varnel_double_credits_advert_complete");
    EXPECT_EQ(attribution[0]["parameters"],
              Json::parse(R"({"af_content_id": "varnel_double_credits_advert_complete",
                              "af_description": "Finished watching the varnel double credits advert!",
                              "af_success": "1", "af_level": "1"})"));
}

// A hand-edited settings file with a placement id of the wrong type and no app id: each is logged once
// and its default used, and adverts are offered as ever.
TEST(Adverts, ServiceIdsOfTheWrongTypeOrMissingFallBackToTheirDefaults) {
    engine::LogCapture log;
    ChapterAdvert w(AdOutcome::Reward, R"({"adsRewardedPlacementId": 12345, "adsAppId": null})");
    w.engine->RunFor(0.6);
    EXPECT_TRUE(w.Offered());
    EXPECT_EQ(w.Rewarded()->placementId, "rewarded-local");
    EXPECT_EQ(log.Count("\"adsRewardedPlacementId\" in"), 1);
    EXPECT_EQ(log.Count("\"adsAppId\" in"), 1);
}

// An advert that never loads, one closed early and one that fails to show: the chapter does not start,
// nothing is doubled, and the sound the player had is back.
TEST(Adverts, WithoutAWatchedAdvertTheChapterStaysOnTheMap) {
    struct Case {
        AdOutcome outcome;
        const char* logged;
    };
    for (const Case c : {Case{AdOutcome::None, "No Reward ad"}, Case{AdOutcome::Skip, "Double rewards video skipped"},
                         Case{AdOutcome::Fail, "Placement ID failed"}}) {
        SCOPED_TRACE(c.logged);
        ChapterAdvert w(c.outcome);
        ASSERT_NE(w.entry, nullptr);
        w.engine->RunFor(0.6);
        EXPECT_EQ(w.Offered(), c.outcome != AdOutcome::None);
        w.Results()->hasWatchedAdvert = true;  // left over: a failed show clears it
        LogCapture log;
        w.entry->DoubleRewardsAd();
        w.engine->RunFor(1.1);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(w.ChapterStarted());
        EXPECT_EQ(w.Results()->hasWatchedAdvert, c.outcome != AdOutcome::Fail);
        EXPECT_TRUE(w.MusicOn());
        EXPECT_TRUE(w.EffectsOn());
        EXPECT_TRUE(w.Events("fb_mobile_content_view").empty());
        EXPECT_EQ(w.Events("x2 Advert Occured").size(), c.outcome == AdOutcome::None ? 0u : 1u);
    }
}

// The map rebuilds its lists while the advert plays: the entry that asked is gone, and its late reward
// starts nothing.
TEST(Adverts, AnAdvertWhoseEntryWasRebuiltStartsNothing) {
    ChapterAdvert w(AdOutcome::Reward);
    w.engine->RunFor(0.6);
    w.entry->DoubleRewardsAd();
    w.Locate();  // a new list, new entries
    w.engine->RunFor(1.1);
    EXPECT_TRUE(w.Rewarded()->currentChapter.IsSet());
    EXPECT_FALSE(w.Rewarded()->currentChapter);
    EXPECT_FALSE(w.ChapterStarted());
    EXPECT_FALSE(w.Results()->hasWatchedAdvert);
}

// The drone pays only for an advert watched to its end, and hears of an advert that could not be shown.
TEST(Adverts, TheDroneIsToldOfEveryOutcome) {
    struct Case {
        AdOutcome outcome;
        int paid, failed;
    };
    for (const Case c : {Case{AdOutcome::Reward, 1, 0}, Case{AdOutcome::Skip, 0, 0}, Case{AdOutcome::Fail, 0, 1}}) {
        SCOPED_TRACE(engine::LocalAds::OutcomeName(c.outcome));
        ServiceWorld w(Advert(c.outcome));
        auto* drone = engine::GameObject::Create("Drone")->AddComponent<CountingDrone>();
        w.engine->RunFor(0.6);
        w.Rewarded()->SetupAndPlayAd(game::AdRequestLocation::Drone, nullptr, nullptr, nullptr, drone);
        w.engine->RunFor(1.1);
        EXPECT_EQ(drone->paid, c.paid);
        EXPECT_EQ(drone->failed, c.failed);
        const auto asked = w.Events("Drone Advert Occured");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]["parameters"], Json::parse(R"({"AdLocation": "Drone Button", "PlayerLevel": 1})"));
    }
}

// A channel the player muted stays muted, with its stored level, before, during and after an advert;
// one that is on is silenced and comes back at its level.
TEST(Adverts, TheSoundThePlayerMutedStaysMuted) {
    ChapterAdvert w(AdOutcome::Skip);
    w.audio->MusicAudioOff(true);
    engine::Preferences::SetFloat("SFXVolume", 60);
    w.audio->SFXAudioOn(true);
    w.engine->RunFor(0.6);
    w.entry->DoubleRewardsAd();
    EXPECT_FALSE(w.MusicOn());
    EXPECT_FALSE(w.EffectsOn());
    w.engine->RunFor(1.1);
    EXPECT_FALSE(w.MusicOn());
    EXPECT_EQ(engine::Preferences::GetInt("MusicAudio"), 0);
    EXPECT_EQ(engine::Preferences::GetFloat("MusicVolume"), 100);
    EXPECT_TRUE(w.EffectsOn());
    EXPECT_FLOAT_EQ(w.audio->sfxAudioSource->volume, 0.6f);
    EXPECT_EQ(engine::Preferences::GetInt("SFXAudio"), 1);
}

// A reward screen closing: an interstitial only past 180 seconds since the last advert, only once the
// tutorial is over and a chapter has been played since; the clock restarts even when none is ready.
TEST(Adverts, AnInterstitialFollowsAClosedRewardScreenAtMostEvery180Seconds) {
    struct Case {
        int tutorial, postTutorial, since;
        bool ready, shown, restarted;
    };
    const Case cases[] = {
        {1, 1, 181, true, true, true},   {1, 1, 180, true, false, false}, {1, 0, 1000, true, false, false},
        {0, 0, 1000, true, false, false}, {0, 1, 1000, true, false, false}, {1, 1, 181, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial << ", PostTutorial " << c.postTutorial
                                        << ", " << c.since << " s, ready " << c.ready);
        ServiceWorld w(Advert(c.ready ? AdOutcome::Reward : AdOutcome::None));
        w.engine->RunFor(0.6);
        engine::Preferences::SetInt("Tutorial", c.tutorial);
        engine::Preferences::SetInt("PostTutorial", c.postTutorial);
        const int start = game::GameTimeManager::GetEpochTime();
        w.player->SetInterstitialStartTime(start);
        w.clock->Advance(c.since);
        engine::GameObject* screen = game::VarnelsRewardsHandler::Instance()->varnelsRewardObj.Get();
        screen->SetActive(true);
        w.engine->RunFrame();
        screen->SetActive(false);
        w.engine->RunFor(0.2);
        size_t interstitials = 0;
        for (const auto& show : w.ads->Shows()) interstitials += show.kind == AdKind::Interstitial;
        EXPECT_EQ(interstitials, c.shown ? 1u : 0u);
        EXPECT_EQ(w.Events("Interstitial Advert Occured").size(), c.shown ? 1u : 0u);
        EXPECT_EQ(w.player->GetInterstitialStartTime(), c.restarted ? start + c.since : start);
        if (c.shown) {
            EXPECT_FALSE(w.audio->musicAudioSource->enabled());
        }
        w.engine->RunFor(1);
        EXPECT_TRUE(w.audio->musicAudioSource->enabled());
    }
}

}  // namespace
