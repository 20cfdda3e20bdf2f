#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StyleCard.h"
#include "game/hero/CardManager.h"

namespace game {

class PerpManager;

// The hero's cards: four loadouts (main deck, support hand, interrogation cards, trait), the one in
// use being Player.currentDeck, and during a fight the hand, the draw pile and the other hands.
// Every entry is a CardDatabase record, never a copy, so a change to a card shows in every list.
class KorvanDeckManager : public MonoSingleton<KorvanDeckManager> {
public:
    using CardPtr = std::shared_ptr<BaseCard>;
    using CardList = std::vector<CardPtr>;
    static constexpr int kLoadoutCount = 4;

    // Main decks of loadouts 0 to 3.
    CardList deck1;
    CardList deck2;
    CardList deck3;
    CardList deck4;
    CardList shuffledDeck;                           // the running fight's draw pile
    CardList cardsOnDisplay = CardList(4);           // the card in each hand slot
    std::vector<engine::Ref<CardManager>> cardPool;  // the hand's slots; its length is the hand size
    engine::Ref<CardManager> nextCard;               // previews the top of the pile
    std::vector<engine::Ref<CardManager>> altCardPool;
    engine::Ref<CardManager> traitCard;
    engine::Ref<engine::Transform> mainHand;
    std::vector<engine::Ref<engine::Transform>> onScreenCardTransforms;
    std::vector<engine::Ref<engine::Transform>> offScreenCardTransforms;
    engine::Ref<engine::Transform> altHandTransform;
    // Support hands of loadouts 0 to 3.
    CardList altHand1;
    CardList altHand2;
    CardList altHand3;
    CardList altHand4;
    // Interrogation cards of loadouts 0 to 3.
    CardList interrogation1;
    CardList interrogation2;
    CardList interrogation3;
    CardList interrogation4;
    engine::Ref<engine::Camera> cardCam;
    engine::Ref<engine::GameObject> swapHandsObject;
    engine::Ref<engine::BoxCollider> swapHandsCollider;
    engine::AnimationCurve yAnimCurve;
    engine::Ref<engine::GameObject> cards;  // root of every fight card slot
    // Traits of loadouts 0 to 3.
    CardPtr trait1;
    CardPtr trait2;
    CardPtr trait3;
    CardPtr trait4;
    engine::Ref<engine::GameObject> korvanCam;
    engine::Ref<engine::Transform> startMarker;
    engine::Ref<engine::Transform> endMarker;
    float speed = 1;
    engine::Ref<engine::GameObject> interrogationCards;
    std::optional<CardList> interogationOnDisplay;
    std::vector<engine::Ref<CardManager>> interrogationPool;
    std::vector<engine::Ref<engine::Transform>> onScreenInterrogationTransforms;
    std::vector<engine::Ref<engine::Transform>> offScreenInterrogationTransforms;
    std::vector<engine::Ref<engine::SpriteRenderer>> interrogationChances;  // the three chance lamps
    engine::Ref<engine::Animator> interrogationChancesAnim;
    bool cardHeld = false;
    int interrogationChanceIndex = 0;
    // The card info tab.
    engine::Ref<engine::Animator> cardInfoAnim;  // triggers "Spawn" (show) and "UserInteracted" (hide)
    engine::Ref<game::StyleCard> cardTabCard;    // the large face inside the tab
    engine::Ref<engine::TextMesh> cardNameText;
    engine::Ref<engine::TextMesh> cardDescriptionText;
    engine::Ref<engine::TextMesh> secondaryDescriptionText;
    engine::Ref<engine::TextMesh> damageText;
    engine::Ref<engine::GameObject> damageBarObj;  // its x scale is the fill
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::GameObject> levelBarObj;
    bool cardInfoVisible = false;
    float mouseDownTime = 0;
    CardPtr cardInfoCard;
    float userTapTiming = 0.1f;  // seconds: the longest press that counts as a tap
    engine::Ref<engine::GameObject> backOutOfInterrogationObj;
    engine::Ref<engine::GameObject> traitBar;
    bool isTutorial = false;
    int maxCardsOnDisplay = 0;
    // The support hand's resting place behind the main hand.
    engine::Vector3 altHandOriginPos;
    engine::Vector3 altHandOriginScale;
    bool toggleSwap = false;  // the support hand is in front
    bool hasSwapped = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("deck1", deck1);
        v("deck2", deck2);
        v("deck3", deck3);
        v("deck4", deck4);
        v("shuffledDeck", shuffledDeck);
        v("cardsOnDisplay", cardsOnDisplay);
        v("cardPool", cardPool);
        v("nextCard", nextCard);
        v("altCardPool", altCardPool);
        v("traitCard", traitCard);
        v("mainHand", mainHand);
        v("onScreenCardTransforms", onScreenCardTransforms);
        v("offScreenCardTransforms", offScreenCardTransforms);
        v("altHandTransform", altHandTransform);
        v("altHand1", altHand1);
        v("altHand2", altHand2);
        v("altHand3", altHand3);
        v("altHand4", altHand4);
        v("interrogation1", interrogation1);
        v("interrogation2", interrogation2);
        v("interrogation3", interrogation3);
        v("interrogation4", interrogation4);
        v("cardCam", cardCam);
        v("swapHandsObject", swapHandsObject);
        v("swapHandsCollider", swapHandsCollider);
        v("yAnimCurve", yAnimCurve);
        v("cards", cards);
        v("trait1", trait1);
        v("trait2", trait2);
        v("trait3", trait3);
        v("trait4", trait4);
        v("korvanCam", korvanCam);
        v("startMarker", startMarker);
        v("endMarker", endMarker);
        v("speed", speed);
        v("interrogationCards", interrogationCards);
        v("interogationOnDisplay", interogationOnDisplay);
        v("interrogationPool", interrogationPool);
        v("onScreenInterrogationTransforms", onScreenInterrogationTransforms);
        v("offScreenInterrogationTransforms", offScreenInterrogationTransforms);
        v("interrogationChances", interrogationChances);
        v("interrogationChancesAnim", interrogationChancesAnim);
        v("cardHeld", cardHeld);
        v("interrogationChanceIndex", interrogationChanceIndex);
        v("cardInfoAnim", cardInfoAnim);
        v("cardTabCard", cardTabCard);
        v("cardNameText", cardNameText);
        v("cardDescriptionText", cardDescriptionText);
        v("secondaryDescriptionText", secondaryDescriptionText);
        v("damageText", damageText);
        v("damageBarObj", damageBarObj);
        v("levelText", levelText);
        v("levelBarObj", levelBarObj);
        v("cardInfoVisible", cardInfoVisible);
        v("mouseDownTime", mouseDownTime);
        v("cardInfoCard", cardInfoCard);
        v("userTapTiming", userTapTiming);
        v("backOutOfInterrogationObj", backOutOfInterrogationObj);
        v("traitBar", traitBar);
        v("isTutorial", isTutorial);
        v("maxCardsOnDisplay", maxCardsOnDisplay);
        v("altHandOriginPos", altHandOriginPos);
        v("altHandOriginScale", altHandOriginScale);
        v("toggleSwap", toggleSwap);
        v("hasSwapped", hasSwapped);
    }

    void Awake() override;
    // The swap button: a press on it through the card camera swaps the hands.
    void Update() override;

    // Lists of loadout `deck` (0 to 3); null for any other index.
    CardList* MainDeck(int deck);
    CardList* SupportList(int deck);
    CardList* InterrogationList(int deck);
    CardPtr* Trait(int deck);

    // Loadout `deck`'s list becomes a new list of the cards in order; newGame gives every loadout one.
    void AddCardsToDeck(const CardList& cardList, int deck, bool newGame);
    void AddCardsToSecondaryDeck(const CardList& cardList, int deck, bool newGame);
    void AddCardsToInterrogationDeck(const CardList& cardList, int deck, bool newGame);
    // Makes the card the current loadout's trait; unless fromInitLoad, also owns it and saves.
    void AddCardToTraitSlot(const CardPtr& card, bool fromInitLoad);
    // Puts the card at position `index` of loadout `deck`'s list. Nothing is saved here.
    void UpdateKorvanDeck(const CardPtr& card, int index, int deck);
    void UpdateKorvanSecondaryDeck(const CardPtr& card, int index, int deck);
    void UpdateKorvanInterrogationDeck(const CardPtr& card, int index, int deck);
    void UpdateKorvanTraitCard(const CardPtr& card, int deck);
    // Restores the loadouts, and for a fight the hand, from the last saved record
    // (SaveAndLoadManager.saveData). Start-up: (false, false); a fight's arrival: (true, true).
    void Load(bool displayHand, bool isNewEncounter);

    // Modifiers of the fight's cards, made on the shared records and undone on them.
    // An advantage: the hand's melee (or projectile) cards cost one less for the next card played.
    void DecreaseMeleeMoveCost();
    void DecreaseProjectileMoveCost();
    // Ends a move-cost discount: the hand and the current loadout's main deck play at full cost again.
    void ResetMoveCost();
    // The damage cards of hand and pile hit harder by the fraction, once for each place a record holds;
    // a second increase compounds on the first.
    void IncreaseCardDamage(float fraction);
    // Undoes every increase since the last reset; an attack-up bonus still on a card stays on it.
    void ResetCardDamage();
    // The interrogation hand: its slots filled from the current loadout and shown in place of the main
    // cards, the chance lamps white again.
    void DisplayInterrogationCards();
    // Only while the interrogation hand is shown: hides it and shows or hides the main cards.
    void HideInterrogationCards(bool showMainCards);
    // The chance lamps: the next one red, or the current one green.
    void FailedInterrogationChance();
    void SucceededInterrogationChance();
    // Closes the interrogation: every slot off, the perp HUD and camera back, the end button shown.
    void InterrogationOver();
    // Whether an interrogation slot still holds a card with a copy to play.
    bool HasPlayableInterrogationCard() const;

    // The fight's hand and pile. The pile's first card is always the one previewed and drawn next.
    // Deals afresh when the pile is empty (or in the tutorial), else shows the hand already dealt.
    void DisplayStarterHand();
    // Takes the top card off the pile and reshuffles the rest; none when the pile is empty.
    CardPtr GetNewCard();
    // The slot's played card goes to the end of the pile and the top card takes its place.
    void DrawNewCard(CardManager* slot);
    void ReDrawKorvansHand();
    // A played support card spends a use or a copy.
    void UseSecondaryCard(CardManager* slot);
    // A played interrogation card spends a copy.
    void UseInterrogationCard(CardManager* slot);
    // A slot dragged and not played goes back to its place.
    void ResetCardPos(CardManager* slot);
    void ManageAltHand(bool toEnable);
    void ManageMainHand(bool toEnable);
    // Half a second of the main and the support hand changing places.
    engine::Routine SwapHand();
    void SetActiveCards(bool setActive);
    // Damage cards in hand hit harder by the fraction until each is played; once per card.
    void AttackUpFromSecondary(float fraction);

    // A released card: played on the perp, the selection or the hero the pointer is over, or put back.
    // selectedPerps is absent when the drag picked nobody.
    void OnCardUse(CardManager* card, std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps,
                   bool aboveThreshold);

    // The card info tab: opens for the slot's card, or closes when it already shows that very record.
    void DisplayCardInfoTab(CardManager* card);
    // The player's text for the first secondary effect of the card's current level.
    static std::string GetSecondaryDescription(const BaseCard& card);
    void HideCardInfoTab();

private:
    // A scene names its cards by id; the lists are pointed at the table's own records.
    void UseTableRecords();
    // Slots from the last down to 0 take the pile's cards at their position, which leave the pile.
    void Deal(bool placeOnScreen);
    void ApplyTutorialHand();
    void PutBack(CardManager* card, bool resetTargets);
    void AfterPlay(CardManager* card, bool interrogationSpends);
    void GiveAdvantage(bool projectile);
    // Redraws the face of hand slot i and sets its "Advantage" marker.
    void RestyleSlot(size_t i, std::optional<bool> advantage = std::nullopt);
    void RemoveAttackUp(CardManager* slot, BaseCard& played);
    engine::Transform* OnScreenPlace(const CardManager& slot) const;
    void PlaceSlot(CardManager& slot, const std::vector<engine::Ref<engine::Transform>>& places) const;
    CardList* CurrentMainDeck();
    CardList* CurrentSupportList();
};

}  // namespace game
