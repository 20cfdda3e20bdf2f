/*
 * Fills in a code alert's panel and starts the alert with doubled rewards once an advert has been
 * watched. The setup methods switch icons on or off, work out the skull rating and card cap, and
 * store the perp count, environment, bonus and rating in members. AdWatchedSuccessfully later
 * hands those members to the city map, so InitialiseValues and SetDifficulty must have run for
 * this alert before then. Scene objects left unassigned are skipped.
 */
#include "game/encounter/CodeAlertSetup.h"

#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/encounter/CodeAlertTimer.h"
#include "game/menus/TarvosMap.h"
#include "game/presentation/AudioManager.h"
#include "game/results/ResultHandler.h"
#include "game/services/FyberInitialization.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Gives 0 both without a ResultHandler and for a rating outside 1 to 5, which makes the card cap 0
// as well.
int SkullCardLimit(int skulls) {
    const ResultHandler* results = ResultHandler::Instance();
    if (!results) return 0;
    switch (skulls) {
        case 1:
            return results->oneSkullCardLimit;
        case 2:
            return results->twoSkullCardLimit;
        case 3:
            return results->threeSkullCardLimit;
        case 4:
            return results->fourSkullCardLimit;
        case 5:
            return results->fiveSkullCardLimit;
        default:
            return 0;
    }
}

}  // namespace

void CodeAlertSetup::HideBonusIcons() {
    for (const auto* icon :
         {&bonusCreditsObj, &bonusInterrogationObj, &bonusMedipackObj, &bonusArmourPackObj, &bonusGrenadeObj})
        Show(*icon, false);
}

void CodeAlertSetup::SetupBonusReward(const BonusRewards& bonusReward) {
    // Clears the icon of an earlier bonus first, since the switch only turns one on.
    HideBonusIcons();
    switch (bonusReward.bonusRewardType) {
        case BonusRewardType::Credits:
            Show(bonusCreditsObj, true);
            break;
        case BonusRewardType::InterrogationCard:
            Show(bonusInterrogationObj, true);
            break;
        case BonusRewardType::MediPack:
            Show(bonusMedipackObj, true);
            break;
        case BonusRewardType::ArmourPack:
            Show(bonusArmourPackObj, true);
            break;
        case BonusRewardType::Grenades:
            Show(bonusGrenadeObj, true);
            break;
    }
    if (bonusAmountText) bonusAmountText->SetText(std::to_string(bonusReward.bonusRewardAmount));
    Show(bonusRootObj, true);
}

void CodeAlertSetup::NoBonusReward() {
    Show(bonusRootObj, false);
    HideBonusIcons();
    if (bonusAmountText) bonusAmountText->SetText("");
}

// Each player level above the first adds a tenth of the skull limit. At level 6 with a limit of 10
// the factor is 5 / 10 + 1 = 1.5, so the cap is 15.
int CodeAlertSetup::CardCap(int skulls, int playerLevel) {
    const float factor = static_cast<float>(playerLevel - 1) / 10.0f + 1.0f;
    return engine::RoundToInt(factor * static_cast<float>(SkullCardLimit(skulls)));
}

// The rating is the difficulty's base of 1 to 3 plus 0 to 2 for how large the group is against its
// maximum, so it runs from 1 to 5. Exactly one skull object, at index rating - 1, is shown for it,
// if the list is that long.
void CodeAlertSetup::SetDifficulty(CodeDifficulty difficulty, int perpCount, int maxPerpCount) {
    for (const auto& skull : difficultyLevel) Show(skull, false);
    const int base = static_cast<int>(difficulty) + 1;
    if (base < 1 || base > 3) {
        if (maxPotentialCardAmountText) maxPotentialCardAmountText->SetText("0");
        return;
    }
    const int third = maxPerpCount / 3;
    // With a maximum of 9, third is 3: up to 3 perps add 0, 4 to 6 add 1, and 7 or more add 2. The
    // division drops the remainder, so a maximum below 3 makes third 0 and any perp at all adds 2.
    const int band = perpCount <= third ? 0 : perpCount <= 2 * third ? 1 : 2;
    const int skulls = base + band;
    if (skulls - 1 < static_cast<int>(difficultyLevel.size()))
        Show(difficultyLevel[static_cast<size_t>(skulls - 1)], true);
    codeAlertDifficulty = skulls;
    // Without a player, level 1 is used, which makes the factor 1 and leaves the plain skull
    // limit.
    const Player* player = Player::Instance();
    if (maxPotentialCardAmountText)
        maxPotentialCardAmountText->SetText(std::to_string(CardCap(skulls, player ? player->level : 1)));
}

// Keeps what the later start of the alert needs; bonusRewards may be null, meaning the alert has
// no bonus.
void CodeAlertSetup::InitialiseValues(int perpCount, int environmentId,
                                      std::shared_ptr<BonusRewards> bonusRewards) {
    codeAlertPerpCount = perpCount;
    codeAlertEnvironmentId = environmentId;
    codeAlertBonusReward = std::move(bonusRewards);
}

void CodeAlertSetup::SetupPossibleRewards(bool xp, bool credits, bool clue, bool action, bool medi,
                                          bool armour) {
    Show(xpReward, xp);
    Show(creditsReward, credits);
    Show(clueCardsReward, clue);
    Show(actionCardsReward, action);
    Show(mediPackReward, medi);
    Show(armourPackReward, armour);
}

void CodeAlertSetup::DoubleRewardsAd() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    if (CodeAlertTimer* timer = codeAlertTimer.TryGet()) timer->selected = true;
    FyberInitialization* ads = FyberInitialization::Instance();
    if (!ads) {
        engine::Log::Error("CodeAlertSetup: no advert service; the double rewards cannot be offered");
        return;
    }
    // Passes this object along with the request; the alert itself is not started here but in
    // AdWatchedSuccessfully.
    ads->SetupAndPlayAd(AdRequestLocation::DoubleRewards, nullptr, this, nullptr, nullptr);
    engine::Log::Error("Requested ad from Code Alert");
}

void CodeAlertSetup::AdWatchedSuccessfully() {
    engine::Log::Error("Ad atched successfully");
    // Marks the advert as watched before the alert is started below.
    if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = true;
    Player* player = Player::Instance();
    if (player) player->SetInterstitialStartTime(GameTimeManager::GetEpochTime());
    if (TarvosMap* map = TarvosMap::Instance()) {
        // Starts the alert from the stored members, and only then has the map recreate the button
        // for this object.
        map->StartCodeAlert(codeAlertPerpCount, currentDetails, codeAlertEnvironmentId, 0,
                            codeAlertDifficulty, codeAlertBonusReward);
        map->RecreateCodeAlertButton(gameObject(), 1);
    } else {
        engine::Log::Error("CodeAlertSetup: no city map; the paid code alert cannot start");
    }
    ServiceEvents::Send(ServiceEvents::Pair::PatrolDoubleCreditsAdvert);
}

}  // namespace game
