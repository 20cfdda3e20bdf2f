#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The card's detail screen: one card in full, with its level and progress. Only what the daily deals
// need of it is here so far: showing a card and closing.
class UIUpgradeManager : public MonoSingleton<UIUpgradeManager> {
public:
    engine::Ref<engine::GameObject> upgradeCardScreen;
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Image> cardArtworkImage;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelCardAmountsText;
    engine::Ref<engine::GameObject> levelBar;  // its horizontal scale is the fill
    engine::Ref<engine::Text> descriptionText;
    std::shared_ptr<BaseCard> currentCard;  // the card shown; a shared record

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("upgradeCardScreen", upgradeCardScreen);
        v("cardNameText", cardNameText);
        v("cardArtworkImage", cardArtworkImage);
        v("rarityText", rarityText);
        v("levelText", levelText);
        v("levelCardAmountsText", levelCardAmountsText);
        v("levelBar", levelBar);
        v("descriptionText", descriptionText);
    }

    void Awake() override;
    void TurnOnUpgradePanel(std::shared_ptr<BaseCard> cardDetails);
    // Fills and shows the screen.
    void StyleUpgradeCardScreen(const std::shared_ptr<BaseCard>& cardDetails);
    void UpgradePanelCloseButtonPressed();
    void TurnOffUpdageCardScreen();
};

}  // namespace game
