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
#include "game/deckbuilder/DeckCardSlot.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// One card view of the world-space collection: a card lifted by an upward or downward drag follows the
// pointer and fills the action or support slot it is dropped on; a tap opens its upgrade screen.
class CardCollectionCard : public engine::Behaviour {
public:
    std::shared_ptr<BaseCard> cardDetails;
    engine::Ref<engine::Transform> leftExtent;  // the carousel's edges, matched by name
    engine::Ref<engine::Transform> rightExtent;
    engine::Ref<StyleCard> styleCard;
    float moveSpeed = 1;                     // world units a second while following the pointer
    engine::Ref<engine::GameObject> status;  // shown while the card is in the preset in use
    engine::Ref<DeckCardSlot> cardToApply;
    engine::Ref<engine::GameObject> experienceBar;
    engine::Ref<engine::TextMesh> experienceText;
    bool isSelected = false;
    engine::Vector3 cardMovement;
    float zOffset = 10;
    float zValue = 0;
    engine::Ref<engine::GameObject> selectedCard;
    engine::Coroutine routine;
    engine::Vector3 cardOriginPos;
    bool isActionCard = false;
    bool isSecondaryCard = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardDetails", cardDetails);
        v("leftExtent", leftExtent);
        v("rightExtent", rightExtent);
        v("styleCard", styleCard);
        v("moveSpeed", moveSpeed);
        v("status", status);
        v("experienceBar", experienceBar);
        v("experienceText", experienceText);
        v("zOffset", zOffset);
    }

    void Awake() override;
    void OnDestroy() override;
    // Its resting place and its in-deck marker.
    void Update() override;

    void SetCard(std::shared_ptr<BaseCard> card);
    void MoveCardRight();
    void MoveCardLeft();
    void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);

    void OnPointerPressed() override;
    void OnPointerReleased() override;
    void OnOverlapBegin2D(engine::Collider2D& other) override;
    void OnOverlapStay2D(engine::Collider2D& other) override;

private:
    engine::Routine CardFollowInput();
    void StyleProgress();
    void Carousel(engine::Collider2D& other);
    void MoveBy(std::shared_ptr<BaseCard> card, float dx);
};

}  // namespace game
