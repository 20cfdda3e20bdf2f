/*
 * Turns game moments into reports for outside services. Most methods build a parameter list and
 * pass it through Custom to analytics as a named event. Send instead looks its moment up in a
 * table and reports the same content to the social service and, if it is started, to attribution.
 * The player's level is read when the event is built, so a caller that changes the level should do
 * so before reporting.
 */
#include "game/services/ServiceEvents.h"

#include <string_view>

#include "engine/platform/Preferences.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/Social.h"
#include "game/core/Player.h"

namespace game {

namespace {

// One reported moment: the event name for each of the two services, and the content both of them
// receive.
struct PairRow {
    ServiceEvents::Pair moment;
    std::string_view socialEvent;
    std::string_view attributionEvent;
    std::string_view contentId;
    std::string_view description;
    // When false the level parameter is left out altogether, as for TutorialComplete.
    bool withLevel;
};

// Rows are found by their moment and not by position, so their order is free. A new Pair value
// needs a row here, or Send does nothing for it. The advert rows share their event names, so
// contentId is what tells them apart.
constexpr PairRow kPairs[] = {
    {ServiceEvents::Pair::InterstitialAdvert, "fb_mobile_content_view", "af_ad_view", "interstitial_advert_occured",
     "Interstitial advert has occured!", true},
    {ServiceEvents::Pair::ContinueAdvert, "fb_mobile_content_view", "af_ad_view", "continue_advert_complete",
     "Finished watching the continue advert!", true},
    {ServiceEvents::Pair::VarnelDoubleCreditsAdvert, "fb_mobile_content_view", "af_ad_view",
     "varnel_double_credits_advert_complete", "Finished watching the varnel double credits advert!", true},
    {ServiceEvents::Pair::PatrolDoubleCreditsAdvert, "fb_mobile_content_view", "af_ad_view",
     "patrol_double_credits_advert_complete", "Finished watching the patrol double credits advert!", true},
    {ServiceEvents::Pair::EagleDroneAdvert, "fb_mobile_content_view", "af_ad_view", "eagle_drone_advert_complete",
     "Finished watching eagle drone advert!", true},
    {ServiceEvents::Pair::CreditDroneAdvert, "fb_mobile_content_view", "af_ad_view", "credit_drone_advert_complete",
     "Finished watching credit drone advert!", true},
    {ServiceEvents::Pair::TutorialComplete, "fb_mobile_tutorial_completion", "af_tutorial_completion",
     "tutorial_complete", "Finished the tutorial!", false},
    {ServiceEvents::Pair::LevelUp, "fb_mobile_level_achieved", "af_level_achieved", "level_up_complete", "Level up!",
     true},
};

// Falls back to level 1 when there is no player, so events can still be sent.
int PlayerLevel() {
    const Player* player = Player::Instance();
    return player ? player->level : 1;
}

// Only a stored 0 counts as running; any other value selects the ordinary code alert event names.
bool TutorialRunning() {
    return engine::Preferences::GetInt("Tutorial") == 0;
}

// The single way to analytics for the custom events below.
void Custom(const std::string& name, const engine::EventParameters& parameters) {
    engine::Analytics::Current().CustomEvent(name, parameters);
}

// The same four values under the service's own prefix, in order.
engine::StringParameters PairParameters(std::string_view prefix, const PairRow& row) {
    // For LevelUp at level 5 with the prefix "fb_" this gives fb_content_id "level_up_complete",
    // fb_description "Level up!", fb_success "1" and fb_level "5". With "af_" the values are the
    // same and only the keys differ.
    const std::string p(prefix);
    engine::StringParameters parameters{{p + "content_id", std::string(row.contentId)},
                                        {p + "description", std::string(row.description)},
                                        {p + "success", "1"}};
    // Added last, so the first three parameters keep their places whether or not the level is
    // sent.
    if (row.withLevel) parameters.emplace_back(p + "level", std::to_string(PlayerLevel()));
    return parameters;
}

}  // namespace

// Scans the table and returns after the first matching row, so a second row for the same moment
// would never be sent.
void ServiceEvents::Send(Pair moment) {
    for (const PairRow& row : kPairs) {
        if (row.moment != moment) continue;
        // The social event goes out first and does not depend on whether attribution is started.
        engine::Social::Current().LogAppEvent(std::string(row.socialEvent), PairParameters("fb_", row));
        // Without its developer key the attribution service is off, and its events are not sent.
        engine::Attribution& attribution = engine::Attribution::Current();
        if (attribution.IsStarted())
            attribution.SendRichEvent(std::string(row.attributionEvent), PairParameters("af_", row));
        return;
    }
}

// Shares its event name with the code alert version below; AdLocation separates the two, and each
// adds the details its own source has.
void ServiceEvents::ChapterDoubleRewardsAdvert(const std::string& scenarioName, int encounterId) {
    Custom("x2 Advert Occured", {{"AdLocation", "Chapter Button"},
                                 {"ScenarioName", scenarioName},
                                 {"EncounterID", encounterId},
                                 {"PlayerLevel", PlayerLevel()}});
}

void ServiceEvents::CodeAlertDoubleRewardsAdvert(const std::string& offence) {
    Custom("x2 Advert Occured",
           {{"AdLocation", "Code Alert"}, {"CodeAlertOffence", offence}, {"PlayerLevel", PlayerLevel()}});
}

// Shares its event name with CodeAlertContinueAdvert, with "Varnel" as the location and an
// encounter id in place of an offence.
void ServiceEvents::VarnelContinueAdvert(int encounterId) {
    Custom("Continue Advert Occured",
           {{"AdLocation", "Varnel"}, {"EncounterID", encounterId}, {"PlayerLevel", PlayerLevel()}});
}

void ServiceEvents::CodeAlertContinueAdvert(const std::string& offence) {
    Custom("Continue Advert Occured",
           {{"AdLocation", "Code Alert"}, {"CodeAlertOffence", offence}, {"PlayerLevel", PlayerLevel()}});
}

// The location is fixed and no drone details are sent, so all drone adverts look alike here apart
// from the level.
void ServiceEvents::DroneAdvert() {
    Custom("Drone Advert Occured", {{"AdLocation", "Drone Button"}, {"PlayerLevel", PlayerLevel()}});
}

void ServiceEvents::InterstitialAdvert() {
    Custom("Interstitial Advert Occured", {{"AdLocation", "Main Menu"}, {"PlayerLevel", PlayerLevel()}});
}

// The tutorial check changes only the event's name; the parameters are the same either way.
void ServiceEvents::EnterCodeAlert(const std::string& offence, int perpCount) {
    Custom(TutorialRunning() ? "Enter Tutorial Code Alert" : "Enter Code Alert",
           {{"CodeAlertOffence", offence}, {"PlayerLevel", PlayerLevel()}, {"PerpCount", perpCount}});
}

// The offence travels under the key CodeAlertID here but under CodeAlertOffence on entry, so
// matching the two events means comparing values across different keys.
void ServiceEvents::CompleteCodeAlert(const std::string& offence) {
    Custom(TutorialRunning() ? "Complete Tutorial Code Alert" : "Complete Code Alert",
           {{"CodeAlertID", offence}, {"PlayerLevel", PlayerLevel()}});
}

// Sends the same three parameters as EndVarnelFight, so a fight's start and end can be compared
// field by field. Neither includes the player's level.
void ServiceEvents::EnterVarnelFight(int encounterId, const std::string& scenarioName,
                                     const std::string& difficulty) {
    Custom("Enter Varnel Fight",
           {{"EncounterID", encounterId}, {"ScenarioName", scenarioName}, {"Difficulty", difficulty}});
}

void ServiceEvents::EndVarnelFight(int encounterId, const std::string& scenarioName, const std::string& difficulty) {
    Custom("End Varnel Fight",
           {{"EncounterID", encounterId}, {"ScenarioName", scenarioName}, {"Difficulty", difficulty}});
}

// The card type is sent as its enum name, so renaming an enumerator would change the reported
// value.
void ServiceEvents::UpgradedCard(CardType cardType, int newLevel) {
    Custom("Upgraded Card",
           {{"CardType", engine::EnumName(cardType)}, {"CardNewLevel", newLevel}, {"PlayerLevel", PlayerLevel()}});
}

// The credits are reported exactly as the caller passes them, so whether they are counted before
// or after the purchase is up to the caller.
void ServiceEvents::PurchaseInStore(int shopItemId, int currentCredits) {
    Custom("Purchase in store",
           {{"PurchasedItem", shopItemId}, {"PlayerLevel", PlayerLevel()}, {"CurrentCredits", currentCredits}});
}

// Reports only the four card amounts, without the player's level. The arguments are all ints, so
// swapping two at a call would compile and mislabel the counts.
void ServiceEvents::InterrogationEntered(int interrogate, int intimidate, int threaten, int polygraph) {
    Custom("Interrogation Entered", {{"InterrogateCardAmount", interrogate},
                                     {"IntimidateCardAmount", intimidate},
                                     {"ThreatenCardAmount", threaten},
                                     {"PolygraphCardAmount", polygraph}});
}

}  // namespace game
