#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BaseCard.h"
#include "game/core/StyleCard.h"

namespace game {

class KorvanTrait;
class PerpManager;

// One card slot of the fight's hand (main, support, interrogation, preview or trait): shows a card,
// takes the pointer's press, drag, release and tap on its collider, picks the perps the card is aimed
// at while it is dragged and hands the release to the deck manager, which plays it or puts it back.
class CardManager : public engine::Behaviour {
public:
    int cardPosInHand = 0;                   // the slot's index in its hand
    engine::Ref<game::StyleCard> styleCard;  // the face
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> cardArtwork;
    engine::Ref<engine::SpriteRenderer> cardTrim;
    engine::Color disabledColor;             // taken off the parts' colours to darken the slot
    std::shared_ptr<BaseCard> cardInstance;  // a shared CardDatabase record
    float moveSpeed = 1;                     // world units per second a held card follows the pointer
    float yIntersec = 1;
    float zIntersec = -5;
    engine::Vector3 inPoint{0, -5, 5};
    bool isDisabled = false;
    engine::Ref<engine::BoxCollider2D> cardCollider;
    engine::Ref<engine::Camera> cardCam;
    int selectionLimit = 1;  // perp picks the card takes while dragged; 1 is a single target
    int currentSelection = 0;
    std::vector<engine::Ref<PerpManager>> selectedPerps;  // the picks of a multi-target drag, in order
    engine::Ref<PerpManager> previousSelectedPerp;
    bool wasOnPerp = false;
    bool wasOnKorvan = false;
    bool cardAgainstPerp = false;
    float holdDuration = 0.5f;  // seconds on one perp before a multi-target card picks it again
    float startOfHoldCheck = 0;
    bool nonSubduedMove = false;  // subdued and knocked-out perps are not picked
    float worldYDropPoint = -20;  // released above this world y the card is played
    bool isFrozen = false;
    bool isTraitCard = false;
    engine::Ref<engine::GameObject> attackUpEffect;
    engine::Ref<engine::GameObject> frozenEffect;
    engine::Ref<engine::GameObject> blindEffect;
    engine::Ref<engine::GameObject> dazeEffect;
    engine::Vector3 tapScaleHighlight{1.1f, 1.1f, 1.1f};
    engine::Ref<KorvanTrait> korvanTrait;
    engine::Ref<engine::Animator> glintAnim;
    bool isSelected = false;  // the card is held
    engine::Coroutine moveRoutine;
    engine::Vector3 cardMovement;
    float zOffset = 10;  // how far a held card comes towards the camera
    float zValue = 0;
    bool scaledUpFromCardInfo = false;
    bool changedDisabledColour = false;
    engine::Color backgroundOrigin;
    engine::Color trimOrigin;
    engine::Color artworkOrigin;

    static constexpr float kTraitScale = 0.2997081f;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardPosInHand", cardPosInHand);
        v("styleCard", styleCard);
        v("background", background);
        v("cardArtwork", cardArtwork);
        v("cardTrim", cardTrim);
        v("disabledColor", disabledColor);
        v("cardInstance", cardInstance);
        v("moveSpeed", moveSpeed);
        v("yIntersec", yIntersec);
        v("zIntersec", zIntersec);
        v("inPoint", inPoint);
        v("isDisabled", isDisabled);
        v("cardCollider", cardCollider);
        v("cardCam", cardCam);
        v("selectionLimit", selectionLimit);
        v("holdDuration", holdDuration);
        v("nonSubduedMove", nonSubduedMove);
        v("worldYDropPoint", worldYDropPoint);
        v("isTraitCard", isTraitCard);
        v("attackUpEffect", attackUpEffect);
        v("frozenEffect", frozenEffect);
        v("blindEffect", blindEffect);
        v("dazeEffect", dazeEffect);
        v("tapScaleHighlight", tapScaleHighlight);
        v("korvanTrait", korvanTrait);
        v("glintAnim", glintAnim);
        v("zOffset", zOffset);
    }

    // Shows the card and takes its targeting from its current level.
    void StyleCard(const std::shared_ptr<BaseCard>& cardDetails);
    void ChangeToDisabledColours();
    void ChangeToRegularColours();
    // Blind: the face's texts and art hidden, and back.
    void RemoveVisualsOnCard();
    void ReturnVisualsOnCard();
    void ResetCardInfoScale();
    // The cost text of the face shows the card's cost as it is now, and nothing else is redrawn.
    void ShowMoveCost();
    // A frozen slot cannot be picked up and shows cyan with its freeze icon.
    void SetFrozen(bool frozen);
    // The point of the card plane under a screen position; zero when the ray misses the plane.
    engine::Vector3 GetScreenPositionOnPlane(engine::Vector3 screenPos) const;
    // While held, the card follows the pointer.
    engine::Routine CardFollowInput();

    void Update() override;
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;
    void OnPointerTapped() override;

private:
    // The colours last put on the face, so that a frame where nothing changed writes nothing.
    enum class Look : uint8_t { Unknown, Frozen, Disabled, Regular };
    Look shownLook_ = Look::Unknown;
    void Show(Look look);

    bool IsMultiTarget() const { return selectionLimit != 1; }
    float TraitFill() const;
    void SetScale(float scale);
    void DragAtPerps();
    void DragAtHero();
    void MarkTarget(const PerpManager& perp) const;
    // Puts a card that was not played back in its slot, as a release that cannot play it must.
    void LetGo();
    bool reportedNoInfoCamera_ = false;  // a tap found no body-cam handler to open the info tab beside
};

}  // namespace game
