#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The card detail and upgrade screen: one card in full, and its level-up for credits and, for action
// and trait cards, card experience. Opened from the deck slots, the collection, the daily deals and
// the world-space deck builder.
class UIUpgradeManager : public MonoSingleton<UIUpgradeManager> {
public:
    engine::Ref<engine::GameObject> upgradeCardScreen;
    engine::Ref<engine::Animator> upgradeAnimator;  // "State" 1: an upgrade can be made now
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Text> cardMoveCountText;
    engine::Ref<engine::Text> cardQuantityCountText;
    engine::Ref<engine::Text> cardQuantitySoloCountText;
    engine::Ref<engine::GameObject> cardMoveCountObj;
    engine::Ref<engine::Image> cardMoveCountImage;
    engine::Ref<engine::GameObject> cardQuantityCountObj;
    engine::Ref<engine::GameObject> cardQuantitySoloCountObj;
    engine::Ref<engine::Image> cardArtworkImage;
    engine::Ref<engine::Image> borderTrim;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelCardAmountsText;
    engine::Ref<engine::GameObject> levelBar;  // local x scale is the fill
    engine::Ref<engine::Text> damageLabelText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> damagePlusText;
    engine::Ref<engine::Text> moveCountText;
    engine::Ref<engine::GameObject> moveCountSlabObj;
    engine::Ref<engine::Image> moveCountSlabImage;
    engine::Ref<engine::Text> moveCountSlabText;
    engine::Ref<engine::Image> moveCountImage;
    engine::Ref<engine::Text> quantityCountText;
    engine::Ref<engine::GameObject> quantitySlabObj;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> secondaryEffectText;
    engine::Ref<engine::GameObject> singleDamageRange;
    engine::Ref<engine::GameObject> multipleDamageRange;
    engine::Ref<engine::GameObject> areaDamageRange;
    engine::Ref<engine::GameObject> cardTypeProjectile;
    engine::Ref<engine::GameObject> cardTypeMeleeFist;
    engine::Ref<engine::GameObject> cardTypeSupport;
    engine::Ref<engine::GameObject> cardTypeMeleeWeapon;
    engine::Ref<engine::GameObject> cardTypeGrenade;
    engine::Ref<engine::GameObject> cardTypeMeleeKick;
    engine::Color armorTrimColor;
    engine::Color damageTrimColor;
    engine::Color healthTrimColor;
    engine::Color specialTrimColor;
    engine::Color interrogationTrimColor;
    engine::Color notEnoughCreditsColour;
    engine::Color cardMoveCountColour;
    engine::Color moveCountSlabColour;
    engine::Color moveCountSlabTextColour;
    engine::Color specialCountSlabColour;
    engine::Ref<engine::Button> upgradeButton;  // pressed: UpgradeCard
    engine::Ref<engine::Text> upgradeButtonLabelText;
    engine::Ref<engine::GameObject> upgradeButtonCreditIcon;
    engine::Ref<engine::GameObject> upgradeButtonFullyUpgraded;
    engine::Ref<engine::GameObject> notEnoughCredits;  // the refusal notice
    std::shared_ptr<BaseCard> currentCard;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("upgradeCardScreen", upgradeCardScreen);
        v("upgradeAnimator", upgradeAnimator);
        v("cardNameText", cardNameText);
        v("cardMoveCountText", cardMoveCountText);
        v("cardQuantityCountText", cardQuantityCountText);
        v("cardQuantitySoloCountText", cardQuantitySoloCountText);
        v("cardMoveCountObj", cardMoveCountObj);
        v("cardMoveCountImage", cardMoveCountImage);
        v("cardQuantityCountObj", cardQuantityCountObj);
        v("cardQuantitySoloCountObj", cardQuantitySoloCountObj);
        v("cardArtworkImage", cardArtworkImage);
        v("borderTrim", borderTrim);
        v("rarityText", rarityText);
        v("levelText", levelText);
        v("levelCardAmountsText", levelCardAmountsText);
        v("levelBar", levelBar);
        v("damageLabelText", damageLabelText);
        v("damageText", damageText);
        v("damagePlusText", damagePlusText);
        v("moveCountText", moveCountText);
        v("moveCountSlabObj", moveCountSlabObj);
        v("moveCountSlabImage", moveCountSlabImage);
        v("moveCountSlabText", moveCountSlabText);
        v("moveCountImage", moveCountImage);
        v("quantityCountText", quantityCountText);
        v("quantitySlabObj", quantitySlabObj);
        v("upgradeCostText", upgradeCostText);
        v("descriptionText", descriptionText);
        v("secondaryEffectText", secondaryEffectText);
        v("singleDamageRange", singleDamageRange);
        v("multipleDamageRange", multipleDamageRange);
        v("areaDamageRange", areaDamageRange);
        v("cardTypeProjectile", cardTypeProjectile);
        v("cardTypeMeleeFist", cardTypeMeleeFist);
        v("cardTypeSupport", cardTypeSupport);
        v("cardTypeMeleeWeapon", cardTypeMeleeWeapon);
        v("cardTypeGrenade", cardTypeGrenade);
        v("cardTypeMeleeKick", cardTypeMeleeKick);
        v("armorTrimColor", armorTrimColor);
        v("damageTrimColor", damageTrimColor);
        v("healthTrimColor", healthTrimColor);
        v("specialTrimColor", specialTrimColor);
        v("interrogationTrimColor", interrogationTrimColor);
        v("notEnoughCreditsColour", notEnoughCreditsColour);
        v("cardMoveCountColour", cardMoveCountColour);
        v("moveCountSlabColour", moveCountSlabColour);
        v("moveCountSlabTextColour", moveCountSlabTextColour);
        v("specialCountSlabColour", specialCountSlabColour);
        v("upgradeButton", upgradeButton);
        v("upgradeButtonLabelText", upgradeButtonLabelText);
        v("upgradeButtonCreditIcon", upgradeButtonCreditIcon);
        v("upgradeButtonFullyUpgraded", upgradeButtonFullyUpgraded);
        v("notEnoughCredits", notEnoughCredits);
    }

    // The screen starts hidden.
    void Awake() override;

    // Opens the screen on the card; without a card nothing opens.
    void TurnOnUpgradePanel(std::shared_ptr<BaseCard> cardDetails);
    // Fills and shows the screen. The card shown is the one the upgrade button acts on.
    void StyleUpgradeCardScreen(std::shared_ptr<BaseCard> cardDetails);
    // The upgrade button.
    void UpgradeCard();
    void UpgradePanelCloseButtonPressed();
    void TurnOffUpdageCardScreen();
    int GetCost() const;
    // One level-up, paid for by the caller.
    void CardUpgrade(std::shared_ptr<BaseCard> cardToUpgrade, int xpAmount);
    void CardLevelUpAvailable();
    void CardLevelUpNotAvailable();
    void CardLevelUpSuccess();

private:
    // Step 2 of the styling: the card's badges, slabs, level and bar; true when it may rise now.
    bool StyleLevel(const BaseCard& card);
    void StyleTrim(const BaseCard& card);
    void StyleIcons(const BaseCard& card);
    bool StyleCost(const BaseCard& card, bool available);
    void StyleEffect(const BaseCard& card);
    // Pays the cost and raises the card; false, and nothing paid, when the table would not raise it.
    bool PayAndUpgrade(const std::shared_ptr<BaseCard>& card, int xpAmount, bool pays);
    void Refuse();
};

}  // namespace game
