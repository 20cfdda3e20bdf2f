/*
 * Shows the current preset in the card rows and animates the exchange of the action and support
 * rows. Loading, comparing and saving go through DeckPresets, which receives the slots as a fresh
 * DeckRows on each call. Showing the screen reloads it and hiding it saves. A press that hits the
 * swap control starts a coroutine, which takes the old bottom row away, exchanges the top rows and
 * brings in the new bottom row; isInTransition keeps Update from starting a second one meanwhile.
 */
#include "game/deckbuilder/DeckBuilderManager.h"

#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/loop/Time.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/menus/MenuSound.h"
#include "game/presentation/CardCam.h"

namespace game {

namespace {
// Each move of the swap lasts half a second.
constexpr float kMoveSeconds = 0.5f;

std::vector<DeckSlotView*> Views(const std::vector<engine::Ref<DeckCardSlot>>& slots) {
    std::vector<DeckSlotView*> out;
    out.reserve(slots.size());
    // A missing slot stays in the list as null, so positions still match the entries of the saved
    // deck.
    for (const auto& slot : slots) out.push_back(slot.TryGet());
    return out;
}
}  // namespace

DeckRows DeckBuilderManager::Rows() const {
    // No trait slot here, so DeckPresets skips the trait when loading.
    return {Views(cardSlots), Views(secondarySlots), Views(interrogationSlots), nullptr};
}

void DeckBuilderManager::Awake() {
    // The resting places are read before any swap moves the rows; every later move aims at these
    // values.
    if (topActionCards) {
        topActionCardsOriginPos = topActionCards->localPosition;
        topActionCardsOriginScale = topActionCards->localScale;
    }
    if (topSecondaryCards) {
        topSecondaryCardsOriginPos = topSecondaryCards->localPosition;
        topSecondaryCardsOriginScale = topSecondaryCards->localScale;
    }
    if (bottomActionCards) bottomActionCardsOriginPos = bottomActionCards->localPosition;
    LoadDeck();
    if (UpgradeManager* upgrades = upgradeManager.TryGet()) upgrades->PopulateCollection();
    UpdateDeckSlotVisuals();
}

void DeckBuilderManager::OnEnable() {
    RepopulateDeck();
    UpdateDeckSlotVisuals();
}

void DeckBuilderManager::OnDisable() {
    SaveDeck();
}

void DeckBuilderManager::Update() {
    if (!engine::Input::GetPointerDown() || isInTransition || !swapToSecondaryObject) return;
    const CardCam* holder = CardCam::Instance();
    const engine::Camera* cam = holder ? holder->cardCam.TryGet() : nullptr;
    if (!cam) return;
    const engine::Vector2 p = engine::Input::pointerPosition();
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay({p.x, p.y, 0}));
    if (hit && hit->gameObject.TryGet() == swapToSecondaryObject.TryGet()) StartCoroutine(SwapToSecondary());
}

// Numbered from 1: slot 1 selects preset 0. DeckPresets saves the old preset before switching and
// loading, so the buttons are marked afterwards, from the new preset.
void DeckBuilderManager::DeckSlot(int slot) {
    DeckPresets::DeckSlot(slot, Rows());
    UpdateDeckSlotVisuals();
}

void DeckBuilderManager::RepopulateDeck() {
    // Loading comes first because it copies unlocks, levels and experience from the save onto the
    // table's cards.
    LoadDeck();
    if (UpgradeManager* upgrades = upgradeManager.TryGet()) upgrades->PopulateCollection();
}

void DeckBuilderManager::LoadDeck() {
    DeckPresets::LoadDeck(Rows());
}

void DeckBuilderManager::SaveDeck() {
    DeckPresets::SaveDeck(Rows());
}

void DeckBuilderManager::CheckDeckAgainstSlots() {
    DeckPresets::CheckDeckAgainstSlots(Rows());
}

void DeckBuilderManager::UpdateDeckSlotVisuals() {
    DeckPresets::UpdateDeckSlotVisuals(deckSlots);
}

// The place where a bottom row ends before it is switched off, and from which it later returns.
engine::Vector3 DeckBuilderManager::RaisedPlace() const {
    return {topActionCardsOriginPos.x, topActionCardsOriginPos.y, 2.5f};
}

engine::Routine DeckBuilderManager::SwapToSecondary() {
    PlayMenuSound(&AudioManager::PlayCycleCard);
    isInTransition = true;
    const bool old = toggleSwap;
    toggleSwap = !old;
    // Chosen from the old state: when support was in front, the action row comes in. The
    // references are resolved again each frame, since a row may be gone after a wait.
    const engine::Ref<engine::Transform> incomingRow = old ? topActionCards : topSecondaryCards;
    const engine::Ref<engine::Transform> outgoingRow = old ? topSecondaryCards : topActionCards;

    if (toggleSwap) {
        // The row is switched off only after its move, or the move would not be seen.
        co_await MoveBottomRow(true);
        if (bottomActionCards) bottomActionCards->gameObject()->SetActive(false);
    } else {
        co_await MoveBottomSecondaryRow(false);
        if (bottomSecondaryCards) bottomSecondaryCards->gameObject()->SetActive(false);
    }

    const float start = engine::Time::time();
    while (engine::Time::time() < start + kMoveSeconds) {
        // The factor 2 is one over kMoveSeconds, so t runs from 0 to 1: 0.25 seconds in, t is 0.5.
        // Change the two together.
        const float t = (engine::Time::time() - start) * 2;
        if (engine::Transform* incoming = incomingRow.TryGet()) {
            // The incoming row takes its place at once and only its scale eases; the outgoing row
            // also follows the height curve.
            incoming->localPosition = topActionCardsOriginPos;
            incoming->localScale = engine::Mathf::Lerp(incoming->localScale, topActionCardsOriginScale, t);
        }
        if (engine::Transform* outgoing = outgoingRow.TryGet()) {
            outgoing->localPosition = {topSecondaryCardsOriginPos.x, yAnimCurve.Evaluate(t),
                                       topSecondaryCardsOriginPos.z};
            outgoing->localScale = engine::Mathf::Lerp(outgoing->localScale, topSecondaryCardsOriginScale, t);
        }
        co_await engine::NextFrame{};
    }

    if (toggleSwap) {
        // Switched on before its move so that it is seen arriving.
        if (bottomSecondaryCards) bottomSecondaryCards->gameObject()->SetActive(true);
        co_await MoveBottomSecondaryRow(true);
    } else {
        if (bottomActionCards) bottomActionCards->gameObject()->SetActive(true);
        co_await MoveBottomRow(false);
    }
    isInTransition = false;
}

// Both parameters are taken by value, so the coroutine keeps its own copies across waits. A
// missing row still takes the full time, which keeps the swap's timing.
engine::Routine DeckBuilderManager::MoveRow(engine::Ref<engine::Transform> row, engine::Vector3 target) {
    const float start = engine::Time::time();
    while (engine::Time::time() < start + kMoveSeconds) {
        const float t = (engine::Time::time() - start) * 2;
        // From where the row is now: most of the gap closes, with no snap at the end.
        if (engine::Transform* r = row.TryGet())
            r->localPosition = engine::Mathf::Lerp(r->localPosition, target, t);
        co_await engine::NextFrame{};
    }
}

engine::Routine DeckBuilderManager::MoveBottomRow(bool isToggle) {
    co_await MoveRow(bottomActionCards, isToggle ? RaisedPlace() : bottomActionCardsOriginPos);
}

// The flag runs opposite to MoveBottomRow's: true brings this row in, to the bottom action row's
// resting place, and false takes it away.
engine::Routine DeckBuilderManager::MoveBottomSecondaryRow(bool isToggle) {
    co_await MoveRow(bottomSecondaryCards, isToggle ? bottomActionCardsOriginPos : RaisedPlace());
}

}  // namespace game
