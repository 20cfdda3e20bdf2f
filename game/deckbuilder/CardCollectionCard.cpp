/*
 * Runs a card view in the world-space collection: its face and progress, its place in the
 * carousel, and the press that becomes a tap, a scroll or a drop. A press starts a routine that
 * waits for the collection handler to report a drag and then follows the pointer. The release
 * reads the handler's isDragging and isScrolling flags to choose between filling a deck slot,
 * opening the upgrade screen and doing nothing, and only then clears them. While isDragging is up,
 * the remembered resting place is frozen so the view can return to it.
 */
#include "game/deckbuilder/CardCollectionCard.h"

#include "engine/anim/Mathf.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/loop/Time.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/deckbuilder/CardCollectionHandler.h"
#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/presentation/CardCam.h"

namespace game {

namespace {
// A carousel step moves a view this far along its row.
constexpr float kCarouselStep = 69;

// Null when there is no holder or it has no camera; the follow loop then leaves the card where it
// is, and a release finds no slot.
const engine::Camera* CardCamera() {
    const CardCam* holder = CardCam::Instance();
    return holder ? holder->cardCam.TryGet() : nullptr;
}
}  // namespace

void CardCollectionCard::Awake() {
    // Removing first keeps a repeated Awake from subscribing this view twice.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &CardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(
        this, &CardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void CardCollectionCard::OnDestroy() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &CardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void CardCollectionCard::Update() {
    const CardCollectionHandler* handler = CardCollectionHandler::Instance();
    // Not recorded during a drag, or the release would put the card back where the pointer left
    // it.
    if (!handler || !handler->isDragging) cardOriginPos = transform()->localPosition;
    if (!cardDetails || !status) return;
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    const Player* player = Player::Instance();
    if (!decks || !player) return;
    // Only action and special action cards have a list here; for other kinds the marker is left
    // alone.
    const KorvanDeckManager::CardList* list =
        cardDetails->cardType == CardType::Action          ? decks->MainDeck(player->currentDeck)
        : cardDetails->cardType == CardType::SpecialAction ? decks->SupportList(player->currentDeck)
                                                           : nullptr;
    if (!list) return;
    // Each entry sets the marker afresh, so the loop stops at the match before a later entry can
    // switch it off.
    for (const auto& entry : *list) {
        const bool in = entry == cardDetails;
        status->SetActive(in);
        if (in) break;
    }
}

void CardCollectionCard::SetCard(std::shared_ptr<BaseCard> card) {
    // Without a card the view is hidden and keeps its previous cardDetails.
    if (!card) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    cardDetails = std::move(card);
    if (styleCard) styleCard->StyleTheCard(cardDetails);
    StyleProgress();
}

// The bar is not held to its full length.
void CardCollectionCard::StyleProgress() {
    // 30 experience of 20 needed gives 1.5, and no experience gives 0 whatever the need. When need
    // is zero or less the divisor is 100, so 30 gives 0.3 and nothing is divided by zero.
    const CardProgress p = CardProgress::Of(*cardDetails);
    const float x = p.xp <= 0     ? 0.0f
                    : p.need <= 0 ? static_cast<float>(p.xp) / 100.0f
                                  : static_cast<float>(p.xp) / static_cast<float>(p.need);
    SetFill(experienceBar, x);
    SetText(experienceText, std::to_string(p.level));
}

void CardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                                 const UpgradedCardArgs& e) {
    if (cardDetails && e.upgradedCard && cardDetails->id == e.upgradedCard->id) StyleProgress();
}

// Puts another card into this same view and shifts it along the row. With no card to show, both
// the content and the place stay as they are.
void CardCollectionCard::MoveBy(std::shared_ptr<BaseCard> card, float dx) {
    if (!card) return;
    SetCard(std::move(card));
    transform()->localPosition.x += dx;
}

void CardCollectionCard::MoveCardRight() {
    CardCollectionHandler* handler = CardCollectionHandler::Instance();
    if (handler) MoveBy(handler->GetNextCard(), kCarouselStep);
}

void CardCollectionCard::MoveCardLeft() {
    CardCollectionHandler* handler = CardCollectionHandler::Instance();
    if (handler) MoveBy(handler->GetPreviousCard(), -kCarouselStep);
}

// A view touching one end of the row is reused for the card due there, but only while the row
// scrolls towards that end. At the left edge it takes the next card and moves by +69; at the right
// edge it takes the previous one and moves by -69.
void CardCollectionCard::Carousel(engine::Collider2D& other) {
    const CardCollectionHandler* handler = CardCollectionHandler::Instance();
    if (!handler) return;
    const std::string& name = other.gameObject()->name;
    if (leftExtent && name == leftExtent->gameObject()->name && handler->isScrollingLeft)
        MoveCardRight();
    else if (rightExtent && name == rightExtent->gameObject()->name && handler->isScrollingRight)
        MoveCardLeft();
}

void CardCollectionCard::OnOverlapBegin2D(engine::Collider2D& other) {
    Carousel(other);
}

// Handled like the first contact, so a view already touching an edge when scrolling starts is
// moved too.
void CardCollectionCard::OnOverlapStay2D(engine::Collider2D& other) {
    Carousel(other);
}

// Selects the card and starts the routine, though nothing moves yet. A card in the preset stays
// unselected and cannot be dropped, but a tap on it still opens the upgrade screen, as that branch
// of the release does not ask for isSelected.
void CardCollectionCard::OnPointerPressed() {
    if (status && status->activeInHierarchy()) return;  // in the preset already
    isSelected = true;
    selectedCard = engine::Ref<engine::GameObject>(gameObject());
    routine = StartCoroutine(CardFollowInput());
}

// Waits for the drag, then follows until isSelected falls. The waiting loop does not look at
// isSelected, so after a plain tap it is the StopCoroutine in OnPointerReleased that ends it.
engine::Routine CardCollectionCard::CardFollowInput() {
    // It leaves its place only once the swipe area has seen an upward or downward drag.
    while (true) {
        const CardCollectionHandler* handler = CardCollectionHandler::Instance();
        if (handler && handler->isDragging) break;
        co_await engine::NextFrame{};
    }
    // Fixed once before following; worked out again in the loop, it would take zOffset off every
    // frame.
    zValue = transform()->position().z - zOffset;
    while (isSelected) {
        if (const engine::Camera* cam = CardCamera()) {
            const engine::Vector2 p = engine::Input::pointerPosition();
            const engine::Vector3 target = cam->ScreenToWorldPoint({p.x, p.y, cam->nearClipPlane});
            const engine::Vector3 at = transform()->position();
            // The most each axis may move this frame: a moveSpeed of 1 and a frame of 0.02 seconds
            // allow 0.02 units. The card therefore trails a fast pointer, and MoveTowards keeps it
            // from overshooting.
            const float step = moveSpeed * engine::Time::deltaTime();
            cardMovement = {engine::Mathf::MoveTowards(at.x, target.x, step),
                            engine::Mathf::MoveTowards(at.y, target.y, step), zValue};
            transform()->SetPosition(cardMovement);
        }
        co_await engine::NextFrame{};
    }
}

// A selected card under a drag is tried against the slot below the pointer and sent back to its
// place. Otherwise the release counts as a tap unless the row was scrolling.
void CardCollectionCard::OnPointerReleased() {
    CardCollectionHandler* handler = CardCollectionHandler::Instance();
    if (handler && handler->isDragging && isSelected) {
        const engine::Camera* cam = CardCamera();
        const engine::Vector2 p = engine::Input::pointerPosition();
        // A missing camera is treated like a ray that meets nothing: no slot is chosen and the
        // card only goes back.
        auto hit = cam ? engine::Physics::Raycast(cam->ScreenPointToRay({p.x, p.y, 0})) : std::nullopt;
        if (hit && hit->gameObject) {
            if (hit->tag == "ActionCard" && cardDetails && cardDetails->cardType == CardType::Action) {
                DebugLog("Apply action card");
                cardToApply = engine::Ref<DeckCardSlot>(hit->gameObject->GetComponent<DeckCardSlot>());
                isActionCard = true;
            } else if (hit->tag == "SecondaryCard" && cardDetails &&
                       cardDetails->cardType == CardType::SpecialAction) {
                DebugLog("Apply secondary card");
                cardToApply = engine::Ref<DeckCardSlot>(hit->gameObject->GetComponent<DeckCardSlot>());
                isSecondaryCard = true;
            } else {
                DebugLog("No card to apply");
                cardToApply.Reset();
                isActionCard = isSecondaryCard = false;
            }
        }
        selectedCard.Reset();
        transform()->localPosition = cardOriginPos;
        // The slot shows the card first, then the matching deck of the current preset records it
        // under the slot's slotId.
        if (DeckCardSlot* slot = cardToApply.TryGet()) {
            slot->SetSelectedCard(cardDetails);
            KorvanDeckManager* decks = KorvanDeckManager::Instance();
            const Player* player = Player::Instance();
            if (decks && player) {
                if (isActionCard) decks->UpdateKorvanDeck(cardDetails, slot->slotId, player->currentDeck);
                if (isSecondaryCard)
                    decks->UpdateKorvanSecondaryDeck(cardDetails, slot->slotId, player->currentDeck);
            }
        }
        // Cleared after every drop, because a ray that hits nothing does not touch these and would
        // otherwise reuse the last slot.
        cardToApply.Reset();
        isActionCard = isSecondaryCard = false;
    } else if (!handler || !handler->isScrolling) {
        if (UpgradeManager* upgrades = UpgradeManager::Instance())
            upgrades->OpenUpgradeScreen(cardDetails, transform());
    }
    isSelected = false;
    if (routine) StopCoroutine(routine);
    if (handler) {
        // Lowered only here, after the branch above has used it to tell a scroll from a tap.
        handler->isScrolling = false;
        // Also after a drag of a card that could not be lifted, so the next press is not taken for one.
        handler->isDragging = false;
    }
}

}  // namespace game
