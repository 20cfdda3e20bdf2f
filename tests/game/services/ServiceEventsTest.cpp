// The whole catalogue of events as the local services write it to events.jsonl: each name, its
// service, and its parameters in the order they are added, with their values and kinds.
#include "game/services/ServiceEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/Social.h"
#include "game/core/Player.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace {

using game::ServiceEvents;
using Json = nlohmann::ordered_json;

// The level set here, 7, is the one that PlayerLevel, fb_level and af_level are compared with
// throughout the table below, though no call passes it in. Changing it means changing those
// expectations, including the "7" strings that the pair helper writes.
class ServiceEventsTest : public engine::ServiceTestFixture {
protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        engine::Preferences::OpenInMemory();
        // A Tutorial value of 1 gives code alerts their ordinary names; the second test sets it to
        // 0 and gets the tutorial ones.
        engine::Preferences::SetInt("Tutorial", 1);
        engine::GameObject::Create("Player")->AddComponent<game::Player>()->level = 7;
        // Attribution and social are both started before any event is raised, because each Send
        // case expects one line from either service.
        engine::Attribution::Current().Start("a-test-developer-key", "korvan.local");
        engine::Social::Current().Initialize({});
        engine.RunFrame();
    }
};

struct Expected {
    const char* service;
    const char* name;
    // Json is ordered_json, which keeps keys as they were added. The plain json type sorts its
    // keys, so the order of the parameters could not be checked with it.
    Json parameters;  // in order
};

// Raising each catalogue event once writes exactly these lines.
TEST_F(ServiceEventsTest, EveryEventHasItsNameAndItsParametersInOrder) {
    // The call is held as a function, so building the table raises nothing. The loop can then
    // raise one event at a time and tell its lines from those of the events before it.
    struct Case {
        std::function<void()> raise;
        std::vector<Expected> lines;
    };
    // Builds the two lines that one Send writes, social first and attribution second; the loop
    // compares by position, so that order is part of the check. Unlike the analytics parameters,
    // the success flag and the level are strings here, "1" and "7".
    const auto pair = [](const char* social, const char* attribution, const char* id, const char* text,
                         bool level) {
        Json fb = {{"fb_content_id", id}, {"fb_description", text}, {"fb_success", "1"}};
        Json af = {{"af_content_id", id}, {"af_description", text}, {"af_success", "1"}};
        // The comma puts both assignments under the if. Assigning to a new key appends it, so the
        // level comes after the success flag. Only TutorialComplete passes false and has no level.
        if (level) fb["fb_level"] = "7", af["af_level"] = "7";
        return std::vector<Expected>{{"social", social, fb}, {"attribution", attribution, af}};
    };
    const Case cases[] = {
        {[] { ServiceEvents::ChapterDoubleRewardsAdvert("ZEPHRIN", 6); },
         {{"analytics", "x2 Advert Occured",
           {{"AdLocation", "Chapter Button"}, {"ScenarioName", "ZEPHRIN"}, {"EncounterID", 6}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::CodeAlertDoubleRewardsAdvert("Riot"); },
         {{"analytics", "x2 Advert Occured", {{"AdLocation", "Code Alert"}, {"CodeAlertOffence", "Riot"}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::VarnelContinueAdvert(6); },
         {{"analytics", "Continue Advert Occured", {{"AdLocation", "Varnel"}, {"EncounterID", 6}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::CodeAlertContinueAdvert("Riot"); },
         {{"analytics", "Continue Advert Occured", {{"AdLocation", "Code Alert"}, {"CodeAlertOffence", "Riot"}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::DroneAdvert(); },
         {{"analytics", "Drone Advert Occured", {{"AdLocation", "Drone Button"}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::InterstitialAdvert(); },
         {{"analytics", "Interstitial Advert Occured", {{"AdLocation", "Main Menu"}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::EnterCodeAlert("Riot", 5); },
         {{"analytics", "Enter Code Alert", {{"CodeAlertOffence", "Riot"}, {"PlayerLevel", 7}, {"PerpCount", 5}}}}},
        {[] { ServiceEvents::CompleteCodeAlert("Riot"); },
         {{"analytics", "Complete Code Alert", {{"CodeAlertID", "Riot"}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::EnterVarnelFight(6, "ZEPHRIN", "Medium"); },
         {{"analytics", "Enter Varnel Fight", {{"EncounterID", 6}, {"ScenarioName", "ZEPHRIN"}, {"Difficulty", "Medium"}}}}},
        {[] { ServiceEvents::EndVarnelFight(6, "ZEPHRIN", "NotSet"); },
         {{"analytics", "End Varnel Fight", {{"EncounterID", 6}, {"ScenarioName", "ZEPHRIN"}, {"Difficulty", "NotSet"}}}}},
        {[] { ServiceEvents::UpgradedCard(game::CardType::Interrogation, 3); },
         {{"analytics", "Upgraded Card", {{"CardType", "Interrogation"}, {"CardNewLevel", 3}, {"PlayerLevel", 7}}}}},
        {[] { ServiceEvents::PurchaseInStore(18, 1250); },
         {{"analytics", "Purchase in store", {{"PurchasedItem", 18}, {"PlayerLevel", 7}, {"CurrentCredits", 1250}}}}},
        {[] { ServiceEvents::InterrogationEntered(2, 0, 1, 4); },
         {{"analytics", "Interrogation Entered",
           {{"InterrogateCardAmount", 2}, {"IntimidateCardAmount", 0}, {"ThreatenCardAmount", 1}, {"PolygraphCardAmount", 4}}}}},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::InterstitialAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "interstitial_advert_occured", "Interstitial advert has occured!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::ContinueAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "continue_advert_complete", "Finished watching the continue advert!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::VarnelDoubleCreditsAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "varnel_double_credits_advert_complete",
              "Finished watching the varnel double credits advert!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::PatrolDoubleCreditsAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "patrol_double_credits_advert_complete",
              "Finished watching the patrol double credits advert!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::EagleDroneAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "eagle_drone_advert_complete", "Finished watching eagle drone advert!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::CreditDroneAdvert); },
         pair("fb_mobile_content_view", "af_ad_view", "credit_drone_advert_complete", "Finished watching credit drone advert!", true)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::TutorialComplete); },
         pair("fb_mobile_tutorial_completion", "af_tutorial_completion", "tutorial_complete", "Finished the tutorial!", false)},
        {[] { ServiceEvents::Send(ServiceEvents::Pair::LevelUp); },
         pair("fb_mobile_level_achieved", "af_level_achieved", "level_up_complete", "Level up!", true)},
    };
    size_t from = 0;
    for (const Case& c : cases) {
        c.raise();
        const std::vector<Json> lines = EventLines();
        // The exact total catches an extra line as well as a missing one, and for the first case
        // also any line written during set-up. It has to be an ASSERT, since the loop below would
        // otherwise index past the end.
        ASSERT_EQ(lines.size(), from + c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const Json& line = lines[from + i];
            SCOPED_TRACE(line.dump());
            EXPECT_EQ(line["service"], c.lines[i].service);
            EXPECT_EQ(line["name"], c.lines[i].name);
            // Comparing the text tells 7 from "7", and also 7 from 7.0, which the library's own
            // equality treats as the same number.
            EXPECT_EQ(line["parameters"].dump(), c.lines[i].parameters.dump());  // order and kinds too
        }
        from = lines.size();
    }
}

// While the tutorial runs, a code alert is reported under its tutorial names.
TEST_F(ServiceEventsTest, CodeAlertsOfTheTutorialHaveTheirOwnNames) {
    // Replaces the 1 from SetUp. No frame runs before the calls, so the new value has to count at
    // once.
    engine::Preferences::SetInt("Tutorial", 0);
    ServiceEvents::EnterCodeAlert("Brawl", 1);
    ServiceEvents::CompleteCodeAlert("Brawl");
    const std::vector<Json> lines = EventLines();
    // Stops the test before the two indexed reads if either call wrote nothing. Only the names are
    // compared here; the ordinary code alert cases in the table cover the parameters.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Enter Tutorial Code Alert");
    EXPECT_EQ(lines[1]["name"], "Complete Tutorial Code Alert");
}

}  // namespace
