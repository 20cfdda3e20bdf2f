/*
 * Runs a card in the deck screen's strip, from styling and progress to tapping, scrolling and
 * dropping on a deck slot. SetCard fills the view, and the upgrade event later refreshes its
 * progress by card id. A press clears the menu's scrolling flag and the start of a drag raises it,
 * so the release can tell a tap from a drag. The sideways movement at the start then decides
 * between SelectCard and the scroll view, and OnEndDrag finishes both through ReleaseCard. The
 * menu's isDeckCardDragging flag freezes the remembered resting place and must still be up when
 * ReleaseCard looks for a slot.
 */
#include "game/deckbuilder/CanvasCardCollectionCard.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/ScrollingCardCollection.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/FirstTimeDeckScreen.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// Which slots take which kind of card, and what a drop there changes.
struct DropKind {
    const char* tag;
    CardType kind;
    const char* log;
    // Pointer to the view's own flag for this kind, so ReleaseCard can raise it and ClearTarget
    // can lower it without a switch.
    bool CanvasCardCollectionCard::*flag;
    void (*apply)(KorvanDeckManager&, const CardPtr&, int slot, int preset);
};
// One row per droppable kind. A trait's row ignores the slot number, because a preset holds a
// single trait.
const DropKind kDrops[] = {
    {"ActionCard", CardType::Action, "Apply action card", &CanvasCardCollectionCard::isActionCard,
     [](KorvanDeckManager& d, const CardPtr& c, int slot, int preset) {
         d.UpdateKorvanDeck(c, slot, preset);
     }},
    {"SecondaryCard", CardType::SpecialAction, "Apply secondary card",
     &CanvasCardCollectionCard::isSecondaryCard,
     [](KorvanDeckManager& d, const CardPtr& c, int slot, int preset) {
         d.UpdateKorvanSecondaryDeck(c, slot, preset);
     }},
    {"InterrogationCard", CardType::Interrogation, "Apply interrogation card",
     &CanvasCardCollectionCard::isInterrogationCard,
     [](KorvanDeckManager& d, const CardPtr& c, int slot, int preset) {
         d.UpdateKorvanInterrogationDeck(c, slot, preset);
     }},
    {"TraitCard", CardType::Trait, "Apply Trait card", &CanvasCardCollectionCard::isTraitCard,
     [](KorvanDeckManager& d, const CardPtr& c, int, int preset) { d.UpdateKorvanTraitCard(c, preset); }},
};

// Both the tag and the kind must agree: a trait card over an object tagged ActionCard gives null,
// just as an untagged object does.
const DropKind* DropFor(const std::string& tag, CardType kind) {
    for (const DropKind& d : kDrops)
        if (tag == d.tag && kind == d.kind) return &d;
    return nullptr;
}

// The menu canvas's own hits under the pointer, nearest first; none while its ray caster is off.
std::vector<engine::UiHit> MenuHits(engine::Vector2 at) {
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    const engine::CanvasInput* caster = menu ? menu->rayCaster.TryGet() : nullptr;
    if (!caster) {
        engine::Log::Error("Deck collection: the menu has no ray caster; the card is not dropped");
        return {};
    }
    // The raycast can also report objects outside the menu, so hits that are gone or do not sit
    // under the caster's transform are dropped here.
    std::vector<engine::UiHit> hits = engine::EventSystem::Current().RaycastAll(at);
    std::erase_if(hits, [caster](const engine::UiHit& h) {
        return !h.gameObject || !h.gameObject->transform()->IsChildOf(caster->transform());
    });
    return hits;
}

// The preset in use, or -1 when there is no player; callers pass that on to the deck manager
// unchanged.
int Preset() {
    const Player* player = Player::Instance();
    return player ? player->currentDeck : -1;
}

}  // namespace

void CanvasCardCollectionCard::Awake() {
    // Removing first keeps a repeated Awake from leaving two subscriptions, which would restyle
    // the card twice for each upgrade.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &CanvasCardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(
        this, &CanvasCardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
}

// The event is shared and can outlive this view, so the handler must go before the object does.
void CanvasCardCollectionCard::OnDestroy() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(
        this, &CanvasCardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered);
}

void CanvasCardCollectionCard::SetCard(std::shared_ptr<BaseCard> card) {
    // A null card hides the view and leaves the previous cardDetails in place.
    if (!card) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    cardDetails = std::move(card);
    if (styleCard) styleCard->StyleTheCard(cardDetails);
    // Only this call allows the upgrade hint; the refresh after an upgrade passes false.
    StyleProgress(true);
}

// Unlike the deck slots, the strip's bar follows experience for every kind.
void CanvasCardCollectionCard::StyleProgress(bool mayHint) {
    // Callers make sure cardDetails is set, as it is dereferenced without a check.
    const BaseCard& card = *cardDetails;
    const CardProgress p = CardProgress::Of(card);
    SetText(experienceText, std::to_string(p.level));
    if (p.atMax) {
        SetFill(experienceBar, 1);
        SetText(quantityText, "FULLY UPGRADED");
        return;
    }
    float ratio = p.ExperienceRatio();
    // The hint needs more experience than the level asks for: 120 of 100 gives 1.2, which hints
    // and is then cut to 1, while 100 of 100 fills the bar without a hint.
    if (ratio > 1) {
        if (mayHint)
            if (FirstTimeDeckScreen* hints = FirstTimeDeckScreen::Instance())
                hints->EnableDeckScreenUpgradeMessage();
        ratio = 1;
    }
    SetFill(experienceBar, ratio);
    if (CardProgress::LevelsWithExperience(card) || CardProgress::LevelsWithHero(card))
        SetText(quantityText, p.ProgressText(card, CardProgress::HeroLevel()));
}

void CanvasCardCollectionCard::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                                       const UpgradedCardArgs& e) {
    // Compared by id, so the event may carry another object for the same card.
    if (cardDetails && e.upgradedCard && cardDetails->id == e.upgradedCard->id) StyleProgress(false);
}

void CanvasCardCollectionCard::ShowFace(bool show) {
    if (styleCard) styleCard->gameObject()->SetActive(show);
}

// The resting place is recorded only while no card is dragged; otherwise the followed position
// would overwrite it and ReleaseCard would have nowhere to return to. The pulse reads the fill
// that StyleProgress left on the bar. A card at its top level also has a full bar, hence the
// separate atMax test.
void CanvasCardCollectionCard::FixedUpdate() {
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (!menu || !menu->isDeckCardDragging) cardOriginPos = transform()->localPosition;
    if (!cardDetails) return;
    MarkInDeck();
    if (cardAnimator)
        cardAnimator->SetInteger("State",
                                 FillOf(experienceBar) >= 1 && !CardProgress::Of(*cardDetails).atMax ? 1 : 0);
}

void CanvasCardCollectionCard::MarkInDeck() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) return;
    const int preset = Preset();
    auto mark = [this](bool in) {
        inDeck = in;
        if (status) status->SetActive(in);
    };
    // Each kind is looked up in its own list of the preset; the trait is one card and is settled
    // inside the switch.
    KorvanDeckManager::CardList* list = nullptr;
    switch (cardDetails->cardType) {
        case CardType::Action:
            list = decks->MainDeck(preset);
            break;
        case CardType::SpecialAction:
            list = decks->SupportList(preset);
            break;
        case CardType::Interrogation:
            list = decks->InterrogationList(preset);
            break;
        case CardType::Trait:
            if (auto* trait = decks->Trait(preset)) mark(*trait == cardDetails);
            return;
        default:
            return;
    }
    if (!list) return;
    // Each entry overwrites the marker, so the loop must stop at the match. If the third of eight
    // entries is this card, the marker goes off, off, on; going further would turn it off again.
    for (const auto& entry : *list) {
        mark(entry == cardDetails);
        if (inDeck) break;
    }
}

// Lifts the card by handing it to the strip and hiding the face here. When it refuses,
// selectedCard is not set, so ReleaseCard has nothing to drop at the end of that drag.
void CanvasCardCollectionCard::SelectCard() {
    if (status && status->activeInHierarchy()) return;  // in the preset already: it can only be replaced
    if (ScrollingCardCollection* strip = scrollingCardCollection.TryGet())
        strip->StartDraggingCard(cardDetails, this);
    isSelected = true;
    selectedCard = engine::Ref<engine::GameObject>(gameObject());
    ShowFace(false);
    PlayMenuSound(&AudioManager::PlayPickUpCard);
}

// Raises the state the follow loop and the drop depend on. isSelected has to be true before the
// routine starts, since its loop tests it at once, and the menu's flag must be up for ReleaseCard
// to accept a drop.
void CanvasCardCollectionCard::StartFollowRoutine() {
    selectedCard = engine::Ref<engine::GameObject>(gameObject());
    isSelected = true;
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->isDeckCardDragging = true;
    if (selectedCard) routine = StartCoroutine(CardFollowInput());
}

engine::Routine CanvasCardCollectionCard::CardFollowInput() {
    Trigger(glintAnim, "Glint");
    // Worked out once, before the loop starts writing it back: from z 90 with an offset of 10 the
    // card stays at 80. Taken anew each frame it would move another 10 every time.
    zValue = transform()->position().z - zOffset;
    while (isSelected) {
        const MainMenuCanvas* menu = MainMenuCanvas::Instance();
        const auto* rect = menu ? menu->GetComponent<engine::RectTransform>() : nullptr;
        engine::Vector3 point;
        // If the pointer cannot be converted, the card keeps its place for this frame and tries
        // again on the next.
        if (rect && rect->ScreenPointToWorldPoint(engine::Input::pointerPosition(), nullptr, point)) {
            cardMovement = {point.x, point.y, zValue};
            transform()->SetPosition(cardMovement);
        }
        co_await engine::NextFrame{};
    }
}

// Lowering isSelected lets CardFollowInput run out when it next resumes. No slot is filled here;
// that is ReleaseCard's work.
void CanvasCardCollectionCard::FollowCardDropped() {
    ShowFace(true);
    selectedCard.Reset();
    isSelected = false;
}

void CanvasCardCollectionCard::ClearTarget() {
    cardToApply.Reset();
    // Going through the table means a kind added to kDrops is cleared here too.
    for (const DropKind& d : kDrops) this->*(d.flag) = false;
}

// Ends each drag, whether it lifted a card or scrolled. With a lifted card it takes the nearest
// hit that suits the card's kind, puts the view back at cardOriginPos and then fills the slot
// found.
void CanvasCardCollectionCard::ReleaseCard() {
    MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (menu && menu->isDeckCardDragging && selectedCard && cardDetails) {
        // Stays null when no hit matches or the tutorial holds the card back; the card then just
        // returns to its place.
        const DropKind* drop = nullptr;
        // Hits that do not match are passed over, not treated as a failed drop. For an action card
        // over a plain image, a TraitCard slot and an ActionCard slot, the first two are skipped
        // and the third is used.
        for (const engine::UiHit& hit : MenuHits(engine::Input::pointerPosition())) {
            const DropKind* match = DropFor(hit.tag, cardDetails->cardType);
            if (!match) {
                DebugLog("No card to apply");
                ClearTarget();
                continue;
            }
            // During the tutorial an action card is not put into a deck.
            if (match->kind == CardType::Action && engine::Preferences::GetInt("Tutorial") == 0) break;
            DebugLog(match->log);
            cardToApply = engine::Ref<UIDeckCardSlot>(hit.gameObject->GetComponent<UIDeckCardSlot>());
            this->*(match->flag) = true;
            drop = match;
            break;
        }
        menu->isDeckCardDragging = false;
        selectedCard.Reset();
        transform()->localPosition = cardOriginPos;
        // Both are needed: the slot gives the position in the deck and the row in kDrops says
        // which deck to change.
        if (UIDeckCardSlot* slot = cardToApply.TryGet(); slot && drop) {
            slot->SetSelectedCard(cardDetails);
            if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
                drop->apply(*decks, cardDetails, slot->slotId, Preset());
        }
        ClearTarget();
        PlayMenuSound(&AudioManager::PlayDropCard);
    }
    // This part also runs after a scroll or a refused lift, so the follow routine and the strip's
    // drag are ended in every case.
    isSelected = false;
    if (routine) StopCoroutine(routine);
    if (ScrollingCardCollection* strip = scrollingCardCollection.TryGet()) strip->StopDraggingCard();
}

void CanvasCardCollectionCard::ClickCard() {
    if (UIUpgradeManager* screen = UIUpgradeManager::Instance()) screen->TurnOnUpgradePanel(cardDetails);
    if (routine) StopCoroutine(routine);
}

void CanvasCardCollectionCard::DestroyThisCard() {
    engine::Destroy(gameObject());
}

void CanvasCardCollectionCard::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // Cleared at each press and left standing after a drag, so OnPointerUp can rely on it whether
    // it comes before or after OnEndDrag.
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->isDeckCollectionScrolling = false;
    Trigger(cardBounceAnim, "Shrink");
}

void CanvasCardCollectionCard::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (menu && menu->isDeckCollectionScrolling) return;  // a drag began since the press: not a tap
    Trigger(cardBounceAnim, "Enlarge");
    if (UIUpgradeManager* screen = UIUpgradeManager::Instance()) screen->TurnOnUpgradePanel(cardDetails);
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

void CanvasCardCollectionCard::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollingCardCollection* strip = scrollingCardCollection.TryGet();
    if (!strip) return;
    Trigger(cardBounceAnim, "Reset");
    // Raised for a lift as well as a scroll, since neither may end as a tap that opens the upgrade
    // panel.
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->isDeckCollectionScrolling = true;
    engine::ScrollRect* scroll = strip->cardCollection.TryGet();
    // With the threshold at 10, a delta.x of -6 lifts the card, while 10 or -14 scrolls. Disabling
    // the scroll view during a lift also tells OnDrag and OnEndDrag not to forward their events.
    if (std::abs(eventData.delta.x) < kScrollThreshold) {
        SelectCard();
        if (scroll) scroll->SetEnabled(false);
    } else if (scroll) {
        scroll->OnBeginDrag(eventData);
    }
}

void CanvasCardCollectionCard::OnDrag(engine::PointerEventData& eventData) {
    ScrollingCardCollection* strip = scrollingCardCollection.TryGet();
    if (engine::ScrollRect* scroll = strip ? strip->cardCollection.TryGet() : nullptr;
        scroll && scroll->enabled())
        scroll->OnDrag(eventData);
}

void CanvasCardCollectionCard::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollingCardCollection* strip = scrollingCardCollection.TryGet();
    engine::ScrollRect* scroll = strip ? strip->cardCollection.TryGet() : nullptr;
    // The scroll view is asked before it is enabled again below. In the other order, a lift would
    // send it the end of a drag it never saw begin.
    if (scroll && scroll->enabled()) scroll->OnEndDrag(eventData);
    ReleaseCard();
    if (scroll) scroll->SetEnabled(true);
}

}  // namespace game
