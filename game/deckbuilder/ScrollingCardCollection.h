#pragma once
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/BaseCard.h"

namespace game {

class CanvasCardCollectionCard;

// The deck screen's strip of unlocked cards with its four tabs (0 action, 1 support, 2 trait,
// 3 interrogation), its views made from a template, and the proxy view that follows the pointer while
// a card is dragged onto a slot.
class ScrollingCardCollection : public engine::Behaviour {
public:
    using CardList = std::vector<std::shared_ptr<BaseCard>>;

    engine::Ref<engine::GameObject> canvasCard;  // the template of one view
    engine::Ref<engine::Transform> cardCollectionContent;
    engine::Ref<CanvasCardCollectionCard> draggingCard;      // the proxy
    engine::Ref<CanvasCardCollectionCard> cardBeingDragged;  // kept after the drag
    engine::Ref<engine::Transform> offscreenPos;             // where the proxy rests, hidden
    engine::Ref<engine::ScrollRect> cardCollection;
    CardList collectedCards;  // the tab's cards, as shown
    CardList action;
    CardList specialAction;
    CardList interrogation;
    CardList traitCards;
    int currentTabState = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("canvasCard", canvasCard);
        v("cardCollectionContent", cardCollectionContent);
        v("draggingCard", draggingCard);
        v("cardBeingDragged", cardBeingDragged);
        v("offscreenPos", offscreenPos);
        v("cardCollection", cardCollection);
        v("currentTabState", currentTabState);
    }

    // The unlocked lists afresh, the remembered tab shown, the proxy parked.
    void OnEnable() override;

    // A tab button: 0 to 3.
    void ChangeCurrentTabState(int newState);
    void ChangeCardCollectionCards(CardType cardTypeToShow);
    void PopulateCardCollection();
    void ClearCardCollection();
    void StartDraggingCard(std::shared_ptr<BaseCard> card, CanvasCardCollectionCard* dragged);
    void StopDraggingCard();

private:
    void ParkProxy();
};

}  // namespace game
