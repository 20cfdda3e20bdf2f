/*
 * Drives one card in the hero's hand, from its colours to the gesture that plays it. A press marks
 * the card as held and starts a routine that moves it towards the pointer; drags collect perps or
 * watch for the hero; the release hands the card and its selection to KorvanDeckManager, while a
 * short tap opens the info tab. Hold time and tab state live in that manager and are shared by the
 * cards. Update independently picks the look and collider state each frame, and both it and the
 * gestures yield while the hero's move is under way.
 */
#include "game/hero/CardManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/Plane.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardFace.h"
#include "game/core/DebugManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/CardTargeting.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerHeadAnimController.h"
#include "game/menus/Settings.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "game/presentation/PerpTargetingHandler.h"

namespace game {

namespace {

constexpr float kHeldScale = 1.5f;
constexpr float kOverTargetScale = 0.75f;
constexpr engine::Color kFrozenColour{0, 1, 1, 1};
const engine::Color kWhite{1, 1, 1, 1};

// Cards are played only while a fight runs and the hero's move is not under way.
bool CardsLocked(const EncounterManager* manager) {
    return !manager || manager->korvanPlayedCard || !manager->isPlaying;
}

// Cards of other kinds count as having no uses, whatever their counters say.
bool HasUses(const BaseCard& card) {
    return (card.specialCardType == SpecialCardType::Quantity && card.quantityInInventory > 0) ||
           (card.specialCardType == SpecialCardType::Use && card.numberOfUses > 0);
}

void ResetTargetIcons() {
    if (PerpTargetingHandler* targeting = PerpTargetingHandler::Instance()) targeting->ResetTargets();
}

void TurnOffGlows() {
    if (EncounterManager* manager = EncounterManager::Instance()) manager->TurnOffGlowOnAll();
}

// Subtracts channel by channel and sets alpha to 1: white darkened by 0.4 gives 0.6 in each
// channel.
engine::Color Darker(engine::Color origin, engine::Color by) {
    return {origin.r - by.r, origin.g - by.g, origin.b - by.b, 1};
}

void Darken(engine::SpriteRenderer* part, engine::Color origin, engine::Color by) {
    if (!part) return;
    const engine::Color dark = Darker(origin, by);
    // Written only when it changes: a darkened face is darkened again when it is shown disabled anew.
    if (part->color.r != dark.r || part->color.g != dark.g || part->color.b != dark.b) part->color = dark;
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

template <class Part>
void ShowPart(const engine::Ref<Part>& part, bool show) {
    if (part) part->gameObject()->SetActive(show);
}

}  // namespace

void CardManager::StyleCard(const std::shared_ptr<BaseCard>& cardDetails) {
    cardInstance = cardDetails;
    if (game::StyleCard* face = styleCard.TryGet()) face->StyleTheCard(cardDetails);
    // A card without a level row or main effect ends up with a limit of one and is treated as not
    // aimed at perps.
    const auto level = cardDetails ? cardDetails->CurrentLevelRow() : nullptr;
    const CardEffect* effect = level ? level->mainEffect.get() : nullptr;
    // One pick is allowed for each entry of the dragging damage, so a list of three lets the
    // player choose three times.
    selectionLimit = effect && effect->draggingDamage && !effect->draggingDamage->empty()
                         ? static_cast<int>(effect->draggingDamage->size())
                         : 1;
    // Courage counts against perps only on an interrogation card; card use counts every courage card.
    cardAgainstPerp = effect && AimedAtPerps(effect->effectType).value_or(false) &&
                      (effect->effectType != CardEffect::EffectType::Courage ||
                       cardDetails->cardType == CardType::Interrogation);
    currentSelection = 0;
    selectedPerps.clear();
    // Background and artwork are taken to be white when untinted, while the trim's colour is read
    // from its renderer after the face has been styled.
    if (background) backgroundOrigin = kWhite;
    if (cardTrim) trimOrigin = cardTrim->color;
    if (cardArtwork) artworkOrigin = kWhite;
    // Unknown differs from the looks Update asks for, so the next Show writes the colours even if
    // the previous card had the same look.
    shownLook_ = Look::Unknown;
}

void CardManager::ChangeToDisabledColours() {
    // The origins are captured once per disabled spell. Capturing them again would take the
    // darkened colour as the origin: with 0.4 taken off, white would go to 0.6 and then to 0.2.
    if (!changedDisabledColour) {
        if (background) backgroundOrigin = background->color;
        if (cardArtwork) artworkOrigin = cardArtwork->color;
        if (cardTrim) trimOrigin = cardTrim->color;
        changedDisabledColour = true;
    }
    Darken(background.TryGet(), backgroundOrigin, disabledColor);
    Darken(cardArtwork.TryGet(), artworkOrigin, disabledColor);
    Darken(cardTrim.TryGet(), trimOrigin, disabledColor);
    shownLook_ = Look::Disabled;
}

void CardManager::ChangeToRegularColours() {
    changedDisabledColour = false;
    if (background) background->color = backgroundOrigin;
    if (cardArtwork) cardArtwork->color = artworkOrigin;
    if (cardTrim) cardTrim->color = trimOrigin;
    shownLook_ = Look::Regular;
}

// Update calls this every frame, so an unchanged look returns at once and leaves the renderers
// untouched.
void CardManager::Show(Look look) {
    if (look == shownLook_) return;
    switch (look) {
        case Look::Frozen:
            if (background) background->color = kFrozenColour;
            shownLook_ = Look::Frozen;
            break;
        case Look::Disabled:
            ChangeToDisabledColours();
            break;
        case Look::Regular:
            ChangeToRegularColours();
            break;
        case Look::Unknown:
            break;
    }
}

void CardManager::RemoveVisualsOnCard() {
    ShowObject(blindEffect, true);
    if (game::StyleCard* face = styleCard.TryGet()) {
        ShowPart(face->cardName, false);
        ShowPart(face->cardArtwork, false);
        ShowPart(face->moveCostText, false);
        ShowPart(face->cardEffectValueText, false);
    }
}

void CardManager::ReturnVisualsOnCard() {
    ShowObject(blindEffect, false);
    if (game::StyleCard* face = styleCard.TryGet()) {
        ShowPart(face->cardName, true);
        ShowPart(face->cardArtwork, true);
        ShowPart(face->moveCostText, true);
        ShowPart(face->cardEffectValueText, true);
    }
}

void CardManager::ShowMoveCost() {
    if (game::StyleCard* face = styleCard.TryGet(); face && face->moveCostText)
        face->moveCostText->text = CardFace::MoveCostText(cardInstance.get());
}

// Update does not touch the collider while isFrozen is set, so the state written here lasts until
// the card is thawed.
void CardManager::SetFrozen(bool frozen) {
    isFrozen = frozen;
    if (cardCollider) cardCollider->SetEnabled(!frozen);
    ShowObject(frozenEffect, frozen);
}

void CardManager::ResetCardInfoScale() {
    scaledUpFromCardInfo = false;
    // A held card is left alone, because its scale belongs to the drag at that point.
    if (isTraitCard)
        transform()->localScale = engine::Vector3::One() * kTraitScale;
    else if (!isSelected)
        transform()->localScale = engine::Vector3::One();
}

// Gives the zero vector both without a camera and when the ray misses the plane, so a caller
// cannot tell either case from a real hit at the origin.
engine::Vector3 CardManager::GetScreenPositionOnPlane(engine::Vector3 screenPos) const {
    if (!cardCam) return {};
    const engine::Plane plane({0, yIntersec, zIntersec}, inPoint);
    const engine::Ray ray = cardCam->ScreenPointToRay(screenPos);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return {};
    return ray.origin + ray.direction * enter;
}

// Without a trait the fill is 0, so the bar reads as not full: Update shows it disabled and a tap
// may still open its info.
float CardManager::TraitFill() const {
    return korvanTrait ? korvanTrait->Fill() : 0.0f;
}

void CardManager::SetScale(float scale) {
    transform()->localScale = engine::Vector3::One() * scale;
}

// Makes one pass per frame until the card is let go or the hero's move begins; in the second case
// it also sends the card back to its slot.
engine::Routine CardManager::CardFollowInput() {
    // Taken once per pick-up; inside the loop the offset would be subtracted again every frame and
    // the card would drift in depth.
    zValue = transform()->position().z - zOffset;
    for (;;) {
        const EncounterManager* manager = EncounterManager::Instance();
        const bool moveUnderWay = manager && manager->korvanPlayedCard;
        if (!isSelected || moveUnderWay) {
            if (moveUnderWay)
                if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetCardPos(this);
            co_return;
        }
        if (const engine::Camera* camera = cardCam.TryGet()) {
            const engine::Vector2 p = engine::Input::pointerPosition();
            // The pointer's point at the depth the held card keeps.
            const float depth =
                engine::Vector3::Dot(engine::Vector3{0, 0, zValue} - camera->transform()->position(),
                                     camera->transform()->forward());
            // The depth is measured along the camera's forward direction: a camera at z = -10
            // facing +z and a zValue of -2 give 8.
            const engine::Vector3 aim = camera->ScreenToWorldPoint({p.x, p.y, depth});
            const engine::Vector3 at = transform()->position();
            // Both ends use zValue, so the step stays in one plane. Its length is capped by speed
            // and frame time: at a speed of 20, a frame of 0.05 seconds moves the card at most 1
            // unit.
            const engine::Vector3 step = engine::Mathf::MoveTowards(engine::Vector3{at.x, at.y, zValue},
                                                                    engine::Vector3{aim.x, aim.y, zValue},
                                                                    moveSpeed * engine::Time::deltaTime());
            cardMovement = step;
            transform()->SetPosition(step);
        }
        // A hold is no tap: the tab closes (once; closing again would only replay its animation).
        if (KorvanDeckManager* decks = KorvanDeckManager::Instance();
            decks && decks->cardInfoVisible &&
            engine::Time::time() - decks->mouseDownTime > decks->userTapTiming)
            decks->HideCardInfoTab();
        if (!cardAgainstPerp)
            if (PlayerHeadAnimController* head = PlayerHeadAnimController::Instance())
                head->HoveringOverHead();
        co_await engine::NextFrame{};
    }
}

// The tests run in order of precedence: frozen, hero's move under way, disabled, then uses or
// trait fill. Moving the disabled test ahead of the others would let it override the frozen look.
void CardManager::Update() {
    if (isFrozen) {
        Show(Look::Frozen);
    } else if (const EncounterManager* manager = EncounterManager::Instance()) {
        if (manager->korvanPlayedCard) {
            Show(Look::Disabled);
        } else if (!isDisabled) {
            // A card without uses left is skipped here, so it keeps the look and collider state it
            // already had.
            if (cardInstance && HasUses(*cardInstance)) {
                if (!isTraitCard) Show(Look::Regular);
                if (cardCollider) cardCollider->SetEnabled(true);
            }
            if (isTraitCard) Show(TraitFill() >= 1 ? Look::Regular : Look::Disabled);
        } else if (!isTraitCard) {
            if (cardCollider) cardCollider->SetEnabled(false);
            Show(Look::Disabled);
        }
    }
    // Written every frame while the tab is open, after which ResetCardInfoScale is what restores
    // the normal size.
    if (!scaledUpFromCardInfo) return;
    const KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (decks && decks->cardInfoVisible) transform()->localScale = tapScaleHighlight;
}

void CardManager::OnPointerPressed() {
    EncounterManager* manager = EncounterManager::Instance();
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (Settings::IsPointerOverUIObject() || !decks || !cardInstance) return;
    // CardsLocked is true for a missing manager, so the code below may use manager without another
    // check.
    if (CardsLocked(manager)) {
        if (manager && manager->isPlaying) FightMessages::Say("Wait: Korvan's move is still under way.");
        return;
    }
    // The press time is kept in the deck manager, where CardFollowInput and OnPointerTapped both
    // read it to tell a hold from a tap.
    auto recordPress = [&] {
        decks->mouseDownTime = engine::Time::time();
        isSelected = true;
        decks->cardHeld = true;
    };
    if (isTraitCard) {
        // A full bar is used by tapping the bar itself.
        if (TraitFill() < 1) recordPress();
    } else {
        if (glintAnim) glintAnim->SetTrigger("Glint");
        recordPress();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayPickUpCard();
        SetScale(kHeldScale);
        if (cardAgainstPerp) {
            if (manager->isInterrogating)
                manager->TurnOnInterrogationPerpGlow();
            else
                manager->DisplayGlowOnAll();
        }
        // A routine left from an earlier press would otherwise keep running beside the new one,
        // and the card would move twice per frame.
        if (moveRoutine) StopCoroutine(moveRoutine);
        moveRoutine = StartCoroutine(CardFollowInput());
    }
    selectedPerps.clear();
    ResetTargetIcons();
}

void CardManager::OnPointerDragged() {
    if (isTraitCard || !isSelected || Settings::IsPointerOverUIObject()) return;
    if (cardAgainstPerp)
        DragAtPerps();
    else
        DragAtHero();
}

// Called for each drag event of a card aimed at perps. Multi-target cards gather perps in
// selectedPerps, where the same perp may appear several times; single-target cards just mark the
// perp and leave the list empty.
void CardManager::DragAtPerps() {
    EncounterManager* manager = EncounterManager::Instance();
    if (CardsLocked(manager)) return;
    SetScale(transform()->position().y > worldYDropPoint ? kOverTargetScale : kHeldScale);
    // Once the picks are used up, further dragging just keeps the chosen perps lit and the rest
    // dimmed.
    if (currentSelection == selectionLimit && IsMultiTarget()) {
        manager->DimOtherGlows(nullptr, &selectedPerps);
        return;
    }
    const auto hit = RayFromPointer(PerpPickCamera());
    engine::GameObject* over = hit ? hit->gameObject.TryGet() : nullptr;
    if (!over) return;
    PerpManager* perp = over->CompareTag("Perp") ? over->GetComponentInParent<PerpManager>() : nullptr;
    if (!perp) {
        wasOnPerp = false;
        return;
    }
    // Returns before any state changes, so passing over a downed perp neither picks it nor
    // restarts the hold clock.
    if (nonSubduedMove && (perp->isSubdued || perp->isKnockedOut)) return;
    const float now = engine::Time::time();
    if (IsMultiTarget() && wasOnPerp) {
        // A new perp is taken on the next frame; the same one again after each hold.
        if (previousSelectedPerp.TryGet() != perp) {
            wasOnPerp = false;
            return;
        }
        // With a holdDuration of 0.5, staying on one perp picks it at 0, 0.5 and 1.0 seconds until
        // the limit is reached.
        if (now - startOfHoldCheck < holdDuration) return;
        selectedPerps.emplace_back(perp);
        // Marked before the count goes up, so the first pick is passed on with index 0.
        MarkTarget(*perp);
        ++currentSelection;
    } else {
        wasOnPerp = true;
        previousSelectedPerp = engine::Ref<PerpManager>(perp);
        if (IsMultiTarget()) {
            selectedPerps.emplace_back(perp);
            MarkTarget(*perp);
            ++currentSelection;
        } else {
            manager->DimOtherGlows(perp, nullptr);
            MarkTarget(*perp);
        }
    }
    // Reached only after a pick or a mark, so the next hold is timed from here.
    startOfHoldCheck = now;
}

// The ready stance decides which icon set is used; a stance not listed here gets no icon.
void CardManager::MarkTarget(const PerpManager& perp) const {
    PerpTargetingHandler* targeting = PerpTargetingHandler::Instance();
    if (!targeting || !cardInstance) return;
    const engine::Vector3 at = perp.transform()->position();
    switch (cardInstance->korvanReadyStance) {
        case KorvanReadyStance::Fists:
        case KorvanReadyStance::Nightstick:
        case KorvanReadyStance::BootKnife:
        case KorvanReadyStance::Arrest:
        case KorvanReadyStance::Throwing:
        case KorvanReadyStance::Kick:
            targeting->SetMeleetargetIcons(at, currentSelection);
            break;
        case KorvanReadyStance::HandGun:
        case KorvanReadyStance::MK1:
            targeting->SetTarget(at, currentSelection);
            break;
        case KorvanReadyStance::Shotgun:
            targeting->SetShotgunTarget(at, currentSelection);
            break;
        case KorvanReadyStance::Pikeron:
            targeting->SetSniperTargetIcons(at, currentSelection);
            break;
        case KorvanReadyStance::SnubGun:
            targeting->SetSnubGunTarget(at, currentSelection);
            break;
        default:
            break;
    }
}

// Only tracks whether the card is over the hero. The release reads wasOnKorvan to choose between
// ReleasedOverHead and MovedFromHead.
void CardManager::DragAtHero() {
    const auto hit = RayFromPointer(HeroPickCamera());
    engine::GameObject* over = hit ? hit->gameObject.TryGet() : nullptr;
    if (over && over->CompareTag("Player")) {
        SetScale(kOverTargetScale);
        wasOnKorvan = true;
        return;
    }
    if (over) wasOnKorvan = false;
    SetScale(kHeldScale);
}

// Puts the card back without playing it. Clearing isSelected also ends CardFollowInput on its next
// pass, so the routine does not pull the card away from its slot again.
void CardManager::LetGo() {
    isSelected = false;
    SetScale(isTraitCard ? kTraitScale : 1.0f);
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        decks->cardHeld = false;
        decks->ResetCardPos(this);
    }
    ResetTargetIcons();
}

void CardManager::OnPointerReleased() {
    EncounterManager* manager = EncounterManager::Instance();
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    // Saved before isSelected is cleared below, because a release without a matching press must
    // not play the card.
    const bool wasHeld = isSelected;
    if (Settings::IsPointerOverUIObject()) {
        // Released over the UI, the card is not played, yet it must not stay on the pointer.
        if (wasHeld) LetGo();
    } else if (!CardsLocked(manager) && decks) {
        isSelected = false;
        if (isTraitCard) {
            SetScale(kTraitScale);
        } else if (wasHeld) {
            SetScale(1);
            // Strictly above the line: a card exactly on it counts as below. For a Drag card,
            // being below also throws away the perps already picked.
            const bool aboveThreshold = transform()->position().y > worldYDropPoint;
            if (!aboveThreshold && cardInstance && cardInstance->areaOfEffect == AreaOfEffect::Drag)
                selectedPerps.clear();
            if (PlayerHeadAnimController* head = PlayerHeadAnimController::Instance()) {
                if (wasOnKorvan)
                    head->ReleasedOverHead();
                else
                    head->MovedFromHead();
            }
            // Stays unset when nothing was picked instead of holding an empty list;
            // Move::AimedAtPerps draws the same distinction, counting any set selection as aimed
            // at perps.
            std::optional<std::vector<engine::Ref<PerpManager>>> selection;
            if (!selectedPerps.empty()) selection = selectedPerps;
            decks->OnCardUse(this, std::move(selection), aboveThreshold);
        }
    } else if (wasHeld) {
        engine::Log::Info(
            "CardManager: a card released while no fight runs, or while the hero's move is under way, "
            "goes back to its slot");
        LetGo();
    }
    // Runs on every path, so the next drag starts with no glow, a count of 0 and no remembered
    // hover, even if the card was not played.
    TurnOffGlows();
    currentSelection = 0;
    wasOnPerp = false;
    wasOnKorvan = false;
}

void CardManager::OnPointerTapped() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (Settings::IsPointerOverUIObject() || !decks || !cardInstance) return;
    if (isTraitCard && TraitFill() >= 1) return;
    // With a tap timing of 0.2, a press of 0.1 seconds can open the tab and one of 0.5 closes an
    // open tab; exactly 0.2 does neither.
    const float held = engine::Time::time() - decks->mouseDownTime;
    if (held > decks->userTapTiming && decks->cardInfoVisible) {
        decks->HideCardInfoTab();
        scaledUpFromCardInfo = false;
    } else if (held < decks->userTapTiming && !EnvironmentCameraHandler::Instance()) {
        // Without the handler the tab cannot be told from the body cam: the card goes back unread.
        if (!reportedNoInfoCamera_) {
            // Set so that the warning is logged once per card and not on every tap.
            reportedNoInfoCamera_ = true;
            engine::Log::Warning(
                "CardManager on '" + gameObject()->name +
                "': no EnvironmentCameraHandler in the loaded scenes; a tap opens no info tab");
        }
        LetGo();
    } else if (held < decks->userTapTiming && !BodyCamShown()) {
        // From here on Update holds the card at its highlight scale for as long as the tab is
        // visible.
        scaledUpFromCardInfo = true;
        decks->DisplayCardInfoTab(this);
    }
    TurnOffGlows();
}

}  // namespace game
