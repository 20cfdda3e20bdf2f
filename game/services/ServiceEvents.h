#pragma once
// What the game reports to the analytics, attribution and social services: each event's name, its
// parameters in the order they are added, and their values. "PlayerLevel" is always the player's level
// at the moment of the event. The game neither waits for nor checks any of these.
#include <cstdint>
#include <string>

#include "game/core/CardEnums.h"

namespace game {

class ServiceEvents {
public:
    // The moments reported as a pair, one social app event and then one attribution rich event with the
    // same content (see the table in the source).
    enum class Pair : int32_t {
        InterstitialAdvert,
        ContinueAdvert,
        VarnelDoubleCreditsAdvert,
        PatrolDoubleCreditsAdvert,
        EagleDroneAdvert,
        CreditDroneAdvert,
        TutorialComplete,
        LevelUp,
    };
    static void Send(Pair moment);

    // Analytics custom events.
    static void ChapterDoubleRewardsAdvert(const std::string& scenarioName, int encounterId);
    static void CodeAlertDoubleRewardsAdvert(const std::string& offence);
    static void VarnelContinueAdvert(int encounterId);
    static void CodeAlertContinueAdvert(const std::string& offence);
    static void DroneAdvert();
    static void InterstitialAdvert();
    // "Enter Code Alert", or "Enter Tutorial Code Alert" while the tutorial runs.
    static void EnterCodeAlert(const std::string& offence, int perpCount);
    // "Complete Code Alert", or "Complete Tutorial Code Alert" while the tutorial runs; the alert is named
    // by its offence.
    static void CompleteCodeAlert(const std::string& offence);
    // Difficulty is "Easy", "Medium", "Hard" or "NotSet".
    static void EnterVarnelFight(int encounterId, const std::string& scenarioName, const std::string& difficulty);
    static void EndVarnelFight(int encounterId, const std::string& scenarioName, const std::string& difficulty);
    static void UpgradedCard(CardType cardType, int newLevel);
    // Rewards of a shop item that is not a daily deal.
    static void PurchaseInStore(int shopItemId, int currentCredits);
    // The inventory quantities of the interrogation hand's cards 68, 69, 70 and 85 (0 when not on it).
    static void InterrogationEntered(int interrogate, int intimidate, int threaten, int polygraph);
};

}  // namespace game
