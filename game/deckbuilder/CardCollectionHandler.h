#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Button.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

class CardCollectionCard;

// The world-space deck builder's collection: the unlocked action and support cards, filtered and
// sorted, shown a page of views at a time; its collider is the swipe area that tells a sideways swipe
// (a scroll) from an upward or downward drag (a card lifted).
class CardCollectionHandler : public MonoSingleton<CardCollectionHandler> {
public:
    using CardList = std::vector<std::shared_ptr<BaseCard>>;

    std::vector<engine::Ref<engine::Button>> filterButtons;        // one per filter value 0 to 4
    std::vector<engine::Ref<CardCollectionCard>> collectionCards;  // one page, left to right
    engine::Ref<engine::GameObject> pageLeftButton;
    engine::Ref<engine::GameObject> pageRightButton;
    float movementBuffer = 1;  // pixels
    bool isScrollingRight = false;
    bool isScrollingLeft = false;
    bool isDragging = false;   // a vertical drag: a pressed card may leave its place
    bool isScrolling = false;  // a sideways swipe: a release is not a tap
    bool isInitialTouch = false;
    bool isXDragging = false;
    bool isYDragging = false;
    engine::Vector3 touchPos;
    CardList collectedCards;
    int nextCardIndex = 0;
    int prevCardIndex = -1;
    bool sortByMoveCountLowToHigh = false;
    bool sortByMoveCountHighToLow = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("filterButtons", filterButtons);
        v("collectionCards", collectionCards);
        v("pageLeftButton", pageLeftButton);
        v("pageRightButton", pageRightButton);
        v("movementBuffer", movementBuffer);
    }

    // Nothing else fills the collection: it shows every card (filter 0) whenever it is shown.
    void OnEnable() override;

    // 0 action and support, 1 action, 2 support, 3 both by move cost upward, 4 downward.
    void PopulateCollection(int value, bool fromAwakeAndEnable);
    // A filter button's call, heard as a press.
    void PopulateCollection(int value) { PopulateCollection(value, false); }
    void NextCollectionPage();
    void PreviousCollectionPage();
    std::shared_ptr<BaseCard> GetNextCard();
    std::shared_ptr<BaseCard> GetPreviousCard();

    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;
};

}  // namespace game
