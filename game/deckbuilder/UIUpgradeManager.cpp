/*
 * Runs the card detail screen: fills it for one card and carries out the upgrade when the button
 * is pressed. TurnOnUpgradePanel leads to StyleUpgradeCardScreen, where StyleLevel sets the button
 * and StyleCost then reads it to weigh the price. UpgradeCard decides whether the card may rise
 * and whether credits are due, PayAndUpgrade takes them, and CardUpgrade raises the card, restyles
 * the screen, announces the upgrade and saves. The methods share currentCard, the card shown,
 * which restyling replaces.
 */
#include "game/deckbuilder/UIUpgradeManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/ShowObject.h"
#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/UpgradeSentences.h"
#include "game/deckbuilder/UpgradedCardEvent.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

using Icon = engine::Ref<engine::GameObject> UIUpgradeManager::*;

// The weapon-kind icon of each ready stance.
struct StanceIcon {
    KorvanReadyStance stance;
    Icon icon;
};
const StanceIcon kStanceIcons[] = {
    {KorvanReadyStance::Fists, &UIUpgradeManager::cardTypeMeleeFist},
    {KorvanReadyStance::Arrest, &UIUpgradeManager::cardTypeMeleeFist},
    {KorvanReadyStance::FistIntimidate, &UIUpgradeManager::cardTypeMeleeFist},
    {KorvanReadyStance::Nightstick, &UIUpgradeManager::cardTypeMeleeWeapon},
    {KorvanReadyStance::BootKnife, &UIUpgradeManager::cardTypeMeleeWeapon},
    {KorvanReadyStance::NightstickIntimidate, &UIUpgradeManager::cardTypeMeleeWeapon},
    {KorvanReadyStance::HandGun, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::Shotgun, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::Pikeron, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::SnubGun, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::HandGunIntimidate, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::PellatorMk1Intimidate, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::MK1, &UIUpgradeManager::cardTypeProjectile},
    {KorvanReadyStance::Throwing, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::EmpGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::FlashBangGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::PlasmaGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::FragGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::ConcussionGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::SmokeGrenade, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::ChokeGas, &UIUpgradeManager::cardTypeGrenade},
    {KorvanReadyStance::HealthPack, &UIUpgradeManager::cardTypeSupport},
    {KorvanReadyStance::Polygraph, &UIUpgradeManager::cardTypeSupport},
    {KorvanReadyStance::AmourPack, &UIUpgradeManager::cardTypeSupport},
    {KorvanReadyStance::Kick, &UIUpgradeManager::cardTypeMeleeKick},
};
// The icons used in kStanceIcons, each listed once. StyleIcons walks this list to show one and
// hide the others, so an icon new to the table above must be added here too, or it is never
// switched on.
constexpr Icon kWeaponIcons[] = {
    &UIUpgradeManager::cardTypeProjectile, &UIUpgradeManager::cardTypeMeleeFist,
    &UIUpgradeManager::cardTypeSupport,    &UIUpgradeManager::cardTypeMeleeWeapon,
    &UIUpgradeManager::cardTypeGrenade,    &UIUpgradeManager::cardTypeMeleeKick};

// The range icon of each area of effect.
struct AreaIcon {
    AreaOfEffect area;
    Icon icon;
};
const AreaIcon kAreaIcons[] = {
    {AreaOfEffect::Single, &UIUpgradeManager::singleDamageRange},
    {AreaOfEffect::Double, &UIUpgradeManager::multipleDamageRange},
    {AreaOfEffect::Triple, &UIUpgradeManager::multipleDamageRange},
    {AreaOfEffect::DoubleNonSubdued, &UIUpgradeManager::multipleDamageRange},
    {AreaOfEffect::TripleNonSubdued, &UIUpgradeManager::multipleDamageRange},
    {AreaOfEffect::Drag, &UIUpgradeManager::multipleDamageRange},
    {AreaOfEffect::All, &UIUpgradeManager::areaDamageRange},
    {AreaOfEffect::AllNonSubdued, &UIUpgradeManager::areaDamageRange},
};
// Plays the same part for kAreaIcons as kWeaponIcons does for the stances.
constexpr Icon kRangeIcons[] = {&UIUpgradeManager::singleDamageRange, &UIUpgradeManager::multipleDamageRange,
                                &UIUpgradeManager::areaDamageRange};

template <class T>
void Paint(const engine::Ref<T>& graphic, engine::Color colour) {
    if (graphic) graphic->color = colour;
}

}  // namespace

void UIUpgradeManager::Awake() {
    TurnOffUpdageCardScreen();
}

void UIUpgradeManager::TurnOnUpgradePanel(std::shared_ptr<BaseCard> cardDetails) {
    if (!cardDetails) {
        // An empty slot has nothing to show; the screen would show the card looked at before.
        engine::Log::Info("Card detail: no card to show; the screen is not opened");
        return;
    }
    currentCard = cardDetails;
    StyleUpgradeCardScreen(std::move(cardDetails));
}

void UIUpgradeManager::StyleUpgradeCardScreen(std::shared_ptr<BaseCard> cardDetails) {
    if (!cardDetails) {
        engine::Log::Info("Card detail: no card to show; the screen is left as it is");
        return;
    }
    // The button acts on the card shown, also when the world-space screen restyles this one.
    currentCard = cardDetails;
    const BaseCard& card = *cardDetails;

    SetText(cardNameText, card.cardName);
    // The plain look is restored first because StyleLevel repaints these parts for a trait.
    // Without the reset, an action card shown after a trait would keep the trait's colours and its
    // Special Count label.
    Paint(cardMoveCountImage, cardMoveCountColour);
    Paint(moveCountImage, cardMoveCountColour);
    Paint(moveCountSlabImage, moveCountSlabColour);
    Paint(moveCountSlabText, moveCountSlabTextColour);
    SetText(moveCountSlabText, "Move Count");

    // StyleLevel has to run before StyleCost: it sets the button's interactable flag, from which
    // StyleCost works out the final answer. That answer picks the animator state at the end.
    bool available = StyleLevel(card);
    if (cardArtworkImage) cardArtworkImage->sprite = card.artwork;
    StyleTrim(card);
    SetText(rarityText, engine::EnumName(card.cardRarity));
    SetText(descriptionText, card.cardDescription);
    SetText(secondaryEffectText, UpgradeSentences::SecondaryEffect(card.CurrentLevelRow().get()));
    available = StyleCost(card, available);
    StyleEffect(card);
    StyleIcons(card);

    ShowObject(upgradeCardScreen, true);
    if (available)
        CardLevelUpAvailable();
    else
        CardLevelUpNotAvailable();
}

// Fills counts, level, bar and button by the way the card levels, and returns whether its level or
// experience allows a rise. Credits play no part yet.
bool UIUpgradeManager::StyleLevel(const BaseCard& card) {
    const CardProgress p = CardProgress::Of(card);
    const int hero = CardProgress::HeroLevel();
    const bool experience = CardProgress::LevelsWithExperience(card);
    const bool withHero = CardProgress::LevelsWithHero(card);
    if (!experience && !withHero) {
        // A kind that does not level: nothing to upgrade.
        if (upgradeButton) upgradeButton->interactable = false;
        return false;
    }
    auto setButton = [this](bool on) {
        if (upgradeButton) upgradeButton->interactable = on;
    };

    if (experience) {
        const bool trait = card.cardType == CardType::Trait;
        SetText(cardMoveCountText, std::to_string(card.moveCost));
        ShowObject(cardMoveCountObj, true);
        if (trait) Paint(cardMoveCountImage, specialTrimColor);
        ShowObject(cardQuantityCountObj, false);
        ShowObject(cardQuantitySoloCountObj, false);
        ShowObject(moveCountSlabObj, true);
        if (trait) {
            Paint(moveCountSlabImage, specialCountSlabColour);
            Paint(moveCountSlabText, specialTrimColor);
            SetText(moveCountSlabText, "Special Count");
            Paint(moveCountImage, specialTrimColor);
        }
        SetText(moveCountText, std::to_string(card.moveCost));
        ShowObject(quantitySlabObj, false);
    } else {
        if (card.cardType == CardType::SpecialAction) {
            SetText(cardMoveCountText, std::to_string(card.moveCost));
            // The card face shows the number owned for a Quantity card and the number of uses for
            // other support cards; the slab further down shows the number owned in both cases.
            SetText(cardQuantityCountText, std::to_string(card.specialCardType == SpecialCardType::Quantity
                                                              ? card.quantityInInventory
                                                              : card.numberOfUses));
            ShowObject(cardMoveCountObj, true);
            ShowObject(cardQuantityCountObj, true);
            ShowObject(cardQuantitySoloCountObj, false);
        } else {
            ShowObject(cardMoveCountObj, false);
            ShowObject(cardQuantityCountObj, false);
            ShowObject(cardQuantitySoloCountObj, true);
            SetText(cardQuantitySoloCountText, std::to_string(card.quantityInInventory));
        }
        ShowObject(moveCountSlabObj, false);
        SetText(quantityCountText, std::to_string(card.quantityInInventory));
        ShowObject(quantitySlabObj, true);
    }
    SetText(levelText, std::to_string(p.level));

    if (p.atMax) {
        setButton(false);
        SetFill(levelBar, 1);
        SetText(levelCardAmountsText, "FULLY UPGRADED");
        return false;
    }
    bool available = false;
    if (experience) {
        // Enough experience for a need of 0 is any experience at all.
        const float ratio =
            p.need > 0 ? static_cast<float>(p.xp) / static_cast<float>(p.need) : (p.xp >= 0 ? 1.0f : 0.0f);
        // With experience 30 of 40 the ratio is 0.75: button off, bar at 0.75, text 30/40. With 50
        // of 40 it is 1.25: button on, bar held at 1, text 50/40.
        available = ratio >= 1;
        setButton(available);
        SetFill(levelBar, available ? 1.0f : ratio);
        SetText(levelCardAmountsText, std::to_string(p.xp) + "/" + std::to_string(p.need));
    } else {
        available = p.BelowHero(hero);
        setButton(available);
        SetFill(levelBar, available ? 1.0f : 0.0f);
        SetText(levelCardAmountsText, "Level " + std::to_string(p.level) + "/" + std::to_string(p.Cap(hero)));
    }
    return available;
}

void UIUpgradeManager::StyleTrim(const BaseCard& card) {
    if (!borderTrim) return;
    switch (card.cardType) {
        case CardType::Trait:
            borderTrim->color = specialTrimColor;
            return;
        case CardType::Interrogation:
            borderTrim->color = interrogationTrimColor;
            return;
        case CardType::Action:
        case CardType::SpecialAction: {
            const auto row = card.CurrentLevelRow();
            // A card without a level row or main effect is treated as Damage, and effects other
            // than Armour and Health take the damage colour as well.
            const auto type =
                row && row->mainEffect ? row->mainEffect->effectType : CardEffect::EffectType::Damage;
            borderTrim->color = type == CardEffect::EffectType::Armour   ? armorTrimColor
                                : type == CardEffect::EffectType::Health ? healthTrimColor
                                                                         : damageTrimColor;
            return;
        }
        default:
            return;
    }
}

// Shows the price and settles whether the upgrade can be made now. It reads the button's
// interactable flag, so StyleLevel must have run for the same card. At the top level it returns
// the value passed in, which StyleLevel has already made false.
bool UIUpgradeManager::StyleCost(const BaseCard& card, bool available) {
    const CardProgress p = CardProgress::Of(card);
    if (p.atMax) {
        ShowObjectOf(upgradeCostText, false);
        ShowObjectOf(upgradeButtonLabelText, false);
        ShowObject(upgradeButtonCreditIcon, false);
        ShowObject(upgradeButtonFullyUpgraded, true);
        return available;
    }
    // During the tutorial the price is not switched on here.
    if (engine::Preferences::GetInt("Tutorial") == 1) {
        ShowObjectOf(upgradeCostText, true);
        ShowObjectOf(upgradeButtonLabelText, true);
        ShowObject(upgradeButtonCreditIcon, true);
        ShowObject(upgradeButtonFullyUpgraded, false);
    }
    SetText(upgradeCostText, std::to_string(p.cost));
    engine::Color colour = kGrey;
    available = false;
    if (upgradeButton && upgradeButton->interactable) {
        const Player* player = Player::Instance();
        // A price equal to the credits can be paid: 100 against 100 is white, 100 against 99 is
        // short. The button stays interactable when credits are short, so the press still reaches
        // UpgradeCard, which answers with Refuse.
        const bool short_ = !player || p.cost > player->credits;
        colour = short_ ? notEnoughCreditsColour : kWhite;
        available = !short_;
    }
    Paint(upgradeCostText, colour);
    Paint(upgradeButtonLabelText, colour);
    return available;
}

void UIUpgradeManager::StyleEffect(const BaseCard& card) {
    const auto row = card.CurrentLevelRow();
    if (!row || !row->mainEffect) return;
    if (auto name = UpgradeSentences::MainEffectName(row->mainEffect->effectType))
        SetText(damageLabelText, *name);
    SetText(damageText, std::to_string(row->mainEffect->effectValue));
    const CardProgress p = CardProgress::Of(card);
    std::string plus;
    if (!p.atMax) {
        // The level doubles as the index of the next row, because the list counts from 0: at level
        // 2, entry 2 is the third level. The top level has no next row, so atMax is tested first.
        // Values of 10 now and 14 next give +4.
        const auto& next = (*card.cardLevel)[static_cast<size_t>(p.level)];
        if (next && next->mainEffect)
            plus = "+" + std::to_string(next->mainEffect->effectValue - row->mainEffect->effectValue);
    }
    // Written at the top level too, so the gain of a card shown earlier does not stay on screen.
    SetText(damagePlusText, plus);
}

void UIUpgradeManager::StyleIcons(const BaseCard& card) {
    const AreaIcon* area = nullptr;
    for (const AreaIcon& a : kAreaIcons)
        if (a.area == card.areaOfEffect) area = &a;
    // Areas outside kAreaIcons leave the range icons as they are; NotSet is also logged.
    if (area) {
        for (Icon icon : kRangeIcons) ShowObject(this->*icon, icon == area->icon);
    } else if (card.areaOfEffect == AreaOfEffect::NotSet) {
        DebugError("Area of effect not set");
    }

    if (card.korvanReadyStance == KorvanReadyStance::None) {
        DebugError("No korvan ready stance set to show icon on card type slab");
        return;
    }
    // Icons are compared below, not stances, because several stances share one: Fists and Arrest
    // both show cardTypeMeleeFist and hide the other five. A stance missing from the table changes
    // nothing.
    for (const StanceIcon& s : kStanceIcons)
        if (s.stance == card.korvanReadyStance) {
            for (Icon icon : kWeaponIcons) ShowObject(this->*icon, icon == s.icon);
            return;
        }
}

// Shared by the refusals in UpgradeCard: too few credits, too little experience, or a card already
// level with the hero.
void UIUpgradeManager::Refuse() {
    ShowObject(notEnoughCredits, true);
}

// Weighs the card's progress, the credits and the hero's level, then refuses, does nothing,
// upgrades free or upgrades for credits. Without a player the credits count as 0, so a price above
// 0 cannot be met.
void UIUpgradeManager::UpgradeCard() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    if (!currentCard) return;
    // An own copy of the pointer is needed: restyling inside CardUpgrade assigns currentCard,
    // while card is passed on by reference.
    const std::shared_ptr<BaseCard> card = currentCard;
    const CardProgress p = CardProgress::Of(*card);
    const Player* player = Player::Instance();
    const int credits = player ? player->credits : 0;
    const int hero = CardProgress::HeroLevel();
    bool pays = false;
    int xpAmount = 0;
    if (CardProgress::LevelsWithHero(*card)) {
        // Level 2 with hero level 3, price 50 and 60 credits pays; with price 0 it rises free.
        // Level 3 with hero level 3 is refused at any price, before the top level is looked at.
        if (p.cost != 0 || p.level >= hero) {
            if (credits < p.cost || p.level >= hero) return Refuse();
            if (p.atMax) return;
            pays = true;
        } else if (p.atMax) {
            return;
        }
        xpAmount = p.need;
    } else {
        // Here the top level is tested first and ends silently. Experience 40 of 40 with price 50
        // and 50 credits pays, the same with price 0 is free, and 30 of 40 is refused at any
        // price.
        if (p.atMax) return;
        if (p.cost != 0 || p.xp < p.need) {
            if (credits < p.cost || p.xp < p.need) return Refuse();
            pays = true;
        }
        xpAmount = p.xp;
    }
    if (PayAndUpgrade(card, xpAmount, pays)) PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

bool UIUpgradeManager::PayAndUpgrade(const std::shared_ptr<BaseCard>& card, int xpAmount, bool pays) {
    const CardDatabase* table = CardDatabase::Instance();
    // Tested before the payment, so no credits are taken for a card that the table does not hold
    // or that cannot rise.
    if (!table || table->FindCardID(card) < 0 || !CardProgress::CanRise(*card)) {
        engine::Log::Error("Card detail: card " + std::to_string(card->id) +
                           " cannot be raised by the card table; nothing is paid");
        return false;
    }
    // Paid before CardUpgrade for two reasons: the price must be read while the card still has its
    // old level, and the restyling in CardUpgrade compares the card's new price with the credits
    // left.
    if (pays)
        if (Player* player = Player::Instance()) player->credits -= CardProgress::Of(*card).cost;
    CardUpgrade(card, xpAmount);
    return true;
}

void UIUpgradeManager::UpgradePanelCloseButtonPressed() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
    TurnOffUpdageCardScreen();
}

// Hiding keeps currentCard set, so GetCost goes on answering for the last card shown.
void UIUpgradeManager::TurnOffUpdageCardScreen() {
    ShowObject(upgradeCardScreen, false);
}

int UIUpgradeManager::GetCost() const {
    return currentCard ? CardProgress::Of(*currentCard).cost : 0;
}

// The table raises the card before the screen is restyled, the event sent and the deck saved, so
// that these work from the new level. The event carries the card passed in, which deck slots match
// by id. Without a table the card stays as it was, and the later steps still run.
void UIUpgradeManager::CardUpgrade(std::shared_ptr<BaseCard> cardToUpgrade, int xpAmount) {
    CardLevelUpSuccess();
    CardDatabase* table = CardDatabase::Instance();
    std::shared_ptr<BaseCard> upgraded = table ? table->UpgradeCard(cardToUpgrade, xpAmount) : cardToUpgrade;
    StyleUpgradeCardScreen(upgraded);
    UpgradedCardEvent::CardHasUpgraded(cardToUpgrade);
    if (SaveAndLoadManager* saves = SaveAndLoadManager::Instance()) saves->SaveKorvanDeck();
}

// State 1 means the upgrade can be made now; 0 means it cannot, be it for level, experience or
// credits.
void UIUpgradeManager::CardLevelUpAvailable() {
    SetState(upgradeAnimator, 1);
}

void UIUpgradeManager::CardLevelUpNotAvailable() {
    SetState(upgradeAnimator, 0);
}

void UIUpgradeManager::CardLevelUpSuccess() {
    if (upgradeAnimator) upgradeAnimator->Play("cardLevelUpSuccess");
    PlayMenuSound(&AudioManager::PlayCardUpgraded);
}

}  // namespace game
