#include "game/deckbuilder/UIUpgradeManager.h"

#include <algorithm>
#include <string>

#include "game/core/Player.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void UIUpgradeManager::Awake() {
    TurnOffUpdageCardScreen();
}

void UIUpgradeManager::TurnOnUpgradePanel(std::shared_ptr<BaseCard> cardDetails) {
    currentCard = cardDetails;
    StyleUpgradeCardScreen(cardDetails);
}

void UIUpgradeManager::StyleUpgradeCardScreen(const std::shared_ptr<BaseCard>& cardDetails) {
    if (cardDetails) {
        const BaseCard& card = *cardDetails;
        SetText(cardNameText, card.cardName);
        const int level = card.currentLevel;
        const int levelCount = card.LevelCount();
        const auto row = card.CurrentLevelRow();
        const int need = row ? row->xpNeededForNextLevel : 0;
        const int playerLevel = Player::Instance() ? Player::Instance()->level : 1;
        float fill = 1;
        std::string progress;
        switch (card.cardType) {
            case CardType::Action:
            case CardType::Trait:
                progress = std::to_string(card.currentXpCount) + "/" + std::to_string(need);
                fill = need > 0 ? std::min(static_cast<float>(card.currentXpCount) / static_cast<float>(need),
                                           1.0f)
                                : 1;
                break;
            case CardType::SpecialAction:
            case CardType::Interrogation:
                progress = "Level " + std::to_string(level) + "/" +
                           std::to_string(levelCount < playerLevel ? levelCount : playerLevel);
                fill = level < playerLevel && level < levelCount ? 1.0f : 0.0f;
                break;
            default:
                break;
        }
        if (level >= levelCount && !progress.empty()) {
            progress = "FULLY UPGRADED";
            fill = 1;
        }
        SetText(levelText, std::to_string(level));
        SetText(levelCardAmountsText, progress);
        if (levelBar) levelBar->transform()->localScale = {fill, 1, 1};
        if (cardArtworkImage) cardArtworkImage->SetSprite(card.artwork);
        SetText(rarityText, engine::EnumName(card.cardRarity));
        SetText(descriptionText, card.cardDescription);
    }
    if (upgradeCardScreen) upgradeCardScreen->SetActive(true);
}

void UIUpgradeManager::UpgradePanelCloseButtonPressed() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
    TurnOffUpdageCardScreen();
}

void UIUpgradeManager::TurnOffUpdageCardScreen() {
    if (upgradeCardScreen) upgradeCardScreen->SetActive(false);
}

}  // namespace game
