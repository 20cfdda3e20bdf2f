#pragma once
#include <memory>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

class UIUpgradeManager;
class UpgradePanel;

// The world-space deck builder's upgrade side: the cards its carousel of upgrade panels steps through,
// the experience pool of the boosters selected, the card detail screen opened from the builder, and
// the upgrade made through a panel.
class UpgradeManager : public MonoSingleton<UpgradeManager> {
public:
    using CardList = std::vector<std::shared_ptr<BaseCard>>;

    engine::Ref<engine::GameObject> blackoutOverlay;
    engine::Ref<engine::SpriteRenderer> blackoutOverlayRenderer;
    engine::Color invisibleColour;
    engine::Ref<engine::GameObject> upgradePanelRoot;
    engine::Ref<engine::GameObject> boosterPanelRoot;
    std::vector<engine::Ref<UpgradePanel>> upgradePanels;
    bool upgradePanelOpen = false;
    engine::Ref<engine::BoxCollider2D> scrollingCollider;
    bool isScrollingRight = false;
    bool isScrollingLeft = false;
    // The deck builder's groups, hidden while a card's screen is open.
    engine::Ref<engine::GameObject> deckSlots;
    engine::Ref<engine::GameObject> cardSlots;
    engine::Ref<engine::GameObject> cardCollection;
    engine::Ref<UIUpgradeManager> uiUpgradeManager;
    CardList collectedCards;
    int nextCardIndex = 0;
    int prevCardIndex = 0;
    engine::Ref<UpgradePanel> currentPanel;  // the centre panel, which shows the pool
    int xpFromBooster = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("blackoutOverlay", blackoutOverlay);
        v("blackoutOverlayRenderer", blackoutOverlayRenderer);
        v("invisibleColour", invisibleColour);
        v("upgradePanelRoot", upgradePanelRoot);
        v("boosterPanelRoot", boosterPanelRoot);
        v("upgradePanels", upgradePanels);
        v("scrollingCollider", scrollingCollider);
        v("deckSlots", deckSlots);
        v("cardSlots", cardSlots);
        v("cardCollection", cardCollection);
        v("uiUpgradeManager", uiUpgradeManager);
    }

    void Awake() override;

    // The unlocked action, support and interrogation cards, afresh.
    void PopulateCollection();
    // The card detail screen over the builder; without a card nothing opens.
    void OpenUpgradeScreen(std::shared_ptr<BaseCard> card, engine::Transform* cardTransform);
    void CloseUpgradeScreen();
    // Back from the panels to the builder: the boosters selected are put back, the pool emptied.
    void BackToDeck();
    std::shared_ptr<BaseCard> GetNextCard();
    std::shared_ptr<BaseCard> GetPreviousCard();
    void AddXP(int amount);
    void DeductXP(int amount);
    void SetCurrentPanel(UpgradePanel* panel);
    // One level-up with the pool's experience added to the card's, paid for by the panel.
    void UpgradeCard(std::shared_ptr<BaseCard> cardToUpgrade, int xpAmount);
    // True only while an upgrade that took the pool tells the booster slots: they spend what they hold
    // for no other upgrade.
    bool SpendsBoosters() const { return spendingBoosters_; }

private:
    void ShowBuilder(bool show);
    void RefreshPool();
    bool spendingBoosters_ = false;
};

}  // namespace game
