#pragma once
#include <memory>

#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCard.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// One panel of the world-space upgrade carousel: a card's stats, level, secondary effect, experience
// with the boosters' pool on top, and cost, with its upgrade button.
class UpgradePanel : public engine::Behaviour {
public:
    std::shared_ptr<BaseCard> card;
    engine::Ref<engine::TextMesh> cardNameText;
    engine::Ref<engine::TextMesh> cardRarityText;
    engine::Ref<engine::TextMesh> damageText;
    engine::Ref<engine::TextMesh> currentLevelText;
    engine::Ref<engine::TextMesh> secondaryEffectText;
    engine::Ref<engine::TextMesh> cardDescriptionText;
    engine::Ref<engine::TextMesh> xpText;
    engine::Ref<engine::TextMesh> costText;
    engine::Ref<engine::GameObject> damageBar;  // local x scale is the fraction
    engine::Ref<engine::GameObject> currentLevelBar;
    engine::Ref<StyleCard> styleCard;
    engine::Ref<engine::Transform> leftExtent;
    engine::Ref<engine::Transform> rightExtent;
    engine::Ref<engine::Transform> leftAnchor;
    engine::Ref<engine::Transform> rightAnchor;
    engine::Ref<engine::Transform> centerAnchor;
    float lerpDuration = 0.5f;
    engine::Ref<engine::GameObject> upgradeButton;  // shown exactly while the card is below its cap
    engine::Vector3 startingPos;
    float distanceToLeftAnchor = 0;
    float distanceToOuterLeft = 0;
    float distanceToRightAnchor = 0;
    float distanceToOuterRight = 0;
    float distanceToCenterAnchor = 0;
    float startTime = 0;
    float normalizedTime = 0;
    float addedXp = 0;
    bool maxLevelAchieved = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("card", card);
        v("cardNameText", cardNameText);
        v("cardRarityText", cardRarityText);
        v("damageText", damageText);
        v("currentLevelText", currentLevelText);
        v("secondaryEffectText", secondaryEffectText);
        v("cardDescriptionText", cardDescriptionText);
        v("xpText", xpText);
        v("costText", costText);
        v("damageBar", damageBar);
        v("currentLevelBar", currentLevelBar);
        v("styleCard", styleCard);
        v("leftExtent", leftExtent);
        v("rightExtent", rightExtent);
        v("leftAnchor", leftAnchor);
        v("rightAnchor", rightAnchor);
        v("centerAnchor", centerAnchor);
        v("lerpDuration", lerpDuration);
        v("upgradeButton", upgradeButton);
    }

    // Listens to the card-upgraded event while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void HandleUpgradeCardEvent(engine::Object* sender, const UpgradedCardArgs& args);

    void SetupUpgradePanel(std::shared_ptr<BaseCard> cardDetails);
    // The experience line with `amount` added on top (the pool at the centre).
    void SetBoosterXPText(int amount);
    void UpgradeCard();
    int GetCost() const;
    int GetXP() const;
    void ResetXP() { addedXp = 0; }
    void MovePanelRight();
    void MovePanelLeft();
    void OnOverlapBegin2D(engine::Collider2D& other) override;
    void OnOverlapStay2D(engine::Collider2D& other) override;
    // Snaps to the nearest anchor or extent.
    void LerpToAnchor();
    engine::Routine LerpToAnchorRoutine(engine::Vector3 target);
    void ResetPosition(int panelId);

private:
    void Carousel(engine::Collider2D& other);
    void Step(std::shared_ptr<BaseCard> next, float dx);
    void ChooseCurrent(float closeEnough);
};

}  // namespace game
