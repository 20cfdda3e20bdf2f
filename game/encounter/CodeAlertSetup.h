#pragma once
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/encounter/BaseCode.h"
#include "game/encounter/BonusRewards.h"

namespace game {

class CodeAlertTimer;

// The briefing of one alert button on the patrol board: the alert's skulls, the most cards it can pay,
// the rewards it may give and its bonus, with accept and double-rewards buttons. The map fills it when
// it rolls the alert and wires the buttons.
class CodeAlertSetup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> codeNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> watchAddButton;
    std::vector<engine::Ref<engine::GameObject>> difficultyLevel;  // the skull images of ratings 1 to 5
    engine::Ref<engine::GameObject> xpReward;
    engine::Ref<engine::GameObject> creditsReward;
    engine::Ref<engine::GameObject> clueCardsReward;
    engine::Ref<engine::GameObject> actionCardsReward;
    engine::Ref<engine::GameObject> mediPackReward;
    engine::Ref<engine::GameObject> armourPackReward;
    int codeAlertDifficulty = 0;  // skulls, 1 to 5
    engine::Ref<engine::Text> maxPotentialCardAmountText;
    engine::Ref<engine::GameObject> bonusRootObj;
    engine::Ref<engine::GameObject> bonusCreditsObj;
    engine::Ref<engine::GameObject> bonusInterrogationObj;
    engine::Ref<engine::GameObject> bonusMedipackObj;
    engine::Ref<engine::GameObject> bonusArmourPackObj;
    engine::Ref<engine::GameObject> bonusGrenadeObj;
    engine::Ref<engine::Text> bonusAmountText;
    CodeDetails currentDetails;  // written by the map
    int codeAlertPerpCount = 0;
    int codeAlertEnvironmentId = 0;
    std::shared_ptr<BonusRewards> codeAlertBonusReward;
    engine::Ref<CodeAlertTimer> codeAlertTimer;
    engine::Ref<engine::GameObject> acceptButtonGlowObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("codeNameText", codeNameText);
        v("descriptionText", descriptionText);
        v("cancelButton", cancelButton);
        v("acceptButton", acceptButton);
        v("watchAddButton", watchAddButton);
        v("difficultyLevel", difficultyLevel);
        v("xpReward", xpReward);
        v("creditsReward", creditsReward);
        v("clueCardsReward", clueCardsReward);
        v("actionCardsReward", actionCardsReward);
        v("mediPackReward", mediPackReward);
        v("armourPackReward", armourPackReward);
        v("maxPotentialCardAmountText", maxPotentialCardAmountText);
        v("bonusRootObj", bonusRootObj);
        v("bonusCreditsObj", bonusCreditsObj);
        v("bonusInterrogationObj", bonusInterrogationObj);
        v("bonusMedipackObj", bonusMedipackObj);
        v("bonusArmourPackObj", bonusArmourPackObj);
        v("bonusGrenadeObj", bonusGrenadeObj);
        v("bonusAmountText", bonusAmountText);
        v("codeAlertTimer", codeAlertTimer);
        v("acceptButtonGlowObj", acceptButtonGlowObj);
    }

    void SetupBonusReward(const BonusRewards& bonusReward);
    void NoBonusReward();
    // The skull rating from the perp count's third of the variant's range, and the card cap.
    void SetDifficulty(CodeDifficulty difficulty, int perpCount, int maxPerpCount);
    void InitialiseValues(int perpCount, int environmentId, std::shared_ptr<BonusRewards> bonusRewards);
    void SetupPossibleRewards(bool xp, bool credits, bool clue, bool action, bool medi, bool armour);
    // The watch-advert button: the countdown stops for good and the double-rewards advert is asked for.
    void DoubleRewardsAd();
    // The double-rewards advert paid: the alert starts with its credits doubled.
    void AdWatchedSuccessfully();

    // The most cards an alert of that many skulls pays at a player level.
    static int CardCap(int skulls, int playerLevel);

private:
    void HideBonusIcons();
};

}  // namespace game
