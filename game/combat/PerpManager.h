#pragma once
// One spawned perp, civilian or cutscene character: its identity and values, its deck of own card
// copies with the hand and pile, the move it queued, its downed states, its courage and its attack.
//   Spawning        InitialisePerp, InitialiseCivilian, InitialiseCharacter, SetUpPerpConfig, plates
//   Deck and choice SetUpDeck, ShuffleDeck, PickCard and its helpers, DrawNewCard
//   Effects         EffectedByCard, downing, recovery and the timed effects of secondary effects
//   Courage         the courage handler, surrender, arrest, interrogation
//   Presentation    MoveThePerp and its attack, ScrollingCombatText, the tap that inspects the perp
// A civilian has an empty deck.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Collider.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseArmoury.h"
#include "game/core/BasePerp.h"
#include "game/core/BasePerpCard.h"
#include "game/encounter/CourageEventArgs.h"
#include "game/encounter/Cutscene.h"
#include "game/encounter/Move.h"
#include "game/encounter/PerpPose.h"

namespace game {

class NameplateManager;
class PerpCreator;
class PerpSelection;

class PerpManager : public engine::Behaviour {
public:
    using CardPtr = std::shared_ptr<BasePerpCard>;

    // Identity and values, written at spawn.
    int id = 0;  // the spawn index; names the perp in log lines
    std::shared_ptr<BasePerp> perp;
    int arrestCreditCount = 0;
    int killedCreditCount = 0;
    int killedCreditMultiplication = 10;  // credits per deck level for a story kill
    int voiceOverVoice = 0;               // which of five voice sets the perp shouts and cries with
    std::string thisPerpName;
    bool hasClueCard = false;
    float percentageToHaveClueCard = 50;  // clue chance outside story missions
    bool isScenarioPerp = false;
    int thisPerpDeckLevel = 1;  // the level a story perp plays its cards at
    bool perpDeckLevelSet = false;
    bool isBossPerp = false;
    bool isCivilian = false;
    int maxHealth = 0;
    int maxArmour = 0;
    int maxCourageCount = 100;
    int currentCourageCount = 0;
    int levelModifier = 2;  // per player level added to a code-alert perp's values
    int perpMissChance = 0;
    int originMissChance = 0;  // restored when a miss-chance-down ends
    std::shared_ptr<BaseArmoury> weaponGiven;

    // Scene parts of the rig.
    engine::Ref<NameplateManager> nameplate;
    engine::Ref<PerpCreator> perpCreator;
    engine::Ref<PerpSelection> perpSelection;
    engine::Ref<engine::Collider> perpCollider;
    engine::Ref<engine::Transform> effectPosBody;
    engine::Ref<engine::Transform> effectPosHead;
    engine::Ref<engine::GameObject> dazeObject;
    engine::Ref<engine::GameObject> psiDazeEffect;
    engine::Ref<engine::GameObject> blindEffect;
    engine::Ref<engine::TextMesh> scrollingCombatText;  // the floating number over the perp
    // Who a held card can reach: the normal set, and the tutorial's first lessons' own set.
    engine::Ref<engine::GameObject> targetingGlow;
    engine::Ref<engine::SpriteRenderer> targetingGlowSprite;
    engine::Ref<engine::GameObject> tutorialTargetingGlow;
    engine::Ref<engine::SpriteRenderer> tutorialTargetingGlowSprite;

    // Deck and choice.
    std::vector<CardPtr> perpDeck;               // the source of every reshuffle
    std::vector<CardPtr> perpSpecialActionDeck;  // each with its own uses left
    std::vector<CardPtr> shuffledPerpDeck;       // the draw pile
    std::vector<CardPtr> perpCardsOnDisplay;     // the hand: four cards, fewer only from a smaller deck
    MovePtr selectedMove;                        // the move queued last (the revive while knocked out)
    int selectedIndex = 0;                       // hand place of the card chosen last
    int baseMoveCount = 2;                       // ticks added to every card's cost
    int reduceAmount = 0;                        // ticks taken off the next hand-card move
    int woundedMovesLeft = 0;
    int woundedMoveCost = 0;
    bool canHeal = false;
    bool canRepair = false;
    bool hasOffensive = false;
    bool hasDefensive = false;

    // States.
    bool canAct = false;
    bool isSubdued = false;
    bool isKnockedOut = false;
    bool isDead = false;
    bool isBleeding = false;
    bool isBurning = false;
    bool isBlinded = false;
    bool isDazed = false;
    MovePtr previousAffectingMove;  // the last move whose courage change this perp took

    // Timed effects, counted by the perp's own hand-card choices.
    bool startAttackUpCounting = false;
    int attackUpTurnCounter = 0;
    bool startMissChanceDownCounting = false;
    int missChanceTurnCounter = 0;
    bool startImmuneToPsychicCounting = false;
    int immuneToPsychicTurnCounter = 0;
    bool startImmuneToStunCounting = false;
    int immuneToStunTurnCounter = 0;
    bool startImmuneToSecondaryEffectsCounting = false;
    int immuneToSecondaryEffectsTurnCounter = 0;
    bool startImmuneToFireCounting = false;
    int immuneToFireTurnCounter = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("id", id);
        v("killedCreditMultiplication", killedCreditMultiplication);
        v("percentageToHaveClueCard", percentageToHaveClueCard);
        v("maxCourageCount", maxCourageCount);
        v("levelModifier", levelModifier);
        v("baseMoveCount", baseMoveCount);
        v("nameplate", nameplate);
        v("perpCreator", perpCreator);
        v("perpSelection", perpSelection);
        v("perpCollider", perpCollider);
        v("effectPosBody", effectPosBody);
        v("effectPosHead", effectPosHead);
        v("dazeObject", dazeObject);
        v("psiDazeEffect", psiDazeEffect);
        v("blindEffect", blindEffect);
        v("scrollingCombatText", scrollingCombatText);
        v("targetingGlow", targetingGlow);
        v("targetingGlowSprite", targetingGlowSprite);
        v("tutorialTargetingGlow", tutorialTargetingGlow);
        v("tutorialTargetingGlowSprite", tutorialTargetingGlowSprite);
    }

    // Spawning. A fighting perp ends its set-up by queueing its first move.
    void InitialisePerp(int index, const std::shared_ptr<BasePerp>& perpDetails, Gender gender, int hp,
                        int ap, int genericClothingCount, const std::shared_ptr<BaseArmoury>& itemDetails,
                        int deckIdToUse, int maxCourage, bool hasAbilityToDisarm, bool isPlayingScenario,
                        int perpDeckLevel, bool isBoss, const std::string& perpName, int perpCustomizedId,
                        const std::vector<CustomWeapon>& customWeapon, bool perpHasClueCard);
    void InitialiseCivilian(int index, const std::shared_ptr<BasePerp>& civDetails, Gender gender, int hp,
                            int ap, int genericClothingCount);
    void InitialiseCharacter(const std::shared_ptr<BasePerp>& characterDetails, Gender gender,
                             const std::shared_ptr<BaseArmoury>& itemDetails, int customPerpId,
                             PerpPose perpPose);
    // Values and the courage subscription; a second set-up still leaves one subscription.
    void SetUpPerpConfig(int hp, int ap, int courage, bool isPlayingScenario);
    // The plate, once the perp stands in the environment.
    void SetUpStatusBar();
    void SetUpNameplate(PerpType perpType);

    // Deck and choice.
    void SetUpDeck(int deckId);
    void ShuffleDeck();
    // Chooses the next card and queues its move; always ends a blind.
    void PickCard(bool firstEntry);
    int GetHighestDamageIndex();
    int GetRandomCardFromHandIndex() const;
    void DrawNewCard();
    CardPtr GetNewCard();
    void HasAdvantage();
    // The level a hand card or a special card is played at, 1-based.
    int HandPlayLevel(const BasePerpCard& card) const;
    int SpecialPlayLevel(const BasePerpCard& card) const;

    // Applies a resolved move's main effect to this perp.
    void EffectedByCard(const MovePtr& move);
    // Downing; each does nothing to a perp already in that state or past it.
    void KillPerp();
    void KnockOutPerp();
    void DiedFromDoT();
    void Recover(int effectValue);
    void WoundPerp(int woundCount, int moveCostIncrease);
    void AttackUp(int percentageIncrease, int turnEffectCount);
    void ResetAttackUpOnCards();
    void MissChanceDown(int turnEffectCount);
    void ImmuneToPsychic(int turnEffectCount);
    void ImmuneToStun(int turnEffectCount);
    void ImmuneToSecondaryEffects(int turnEffectCount);
    void ImmuneToFire(int turnEffectCount);
    void InterruptPerpMove();
    void WeakenPerpMove(int weakenPercentage);
    void DazeEffect(bool show);
    void PsiDazeEffect(bool show);
    void BlindEffect(bool show);

    void CourageChangeEvent_CourageChangeTriggered(engine::Object* sender, const CourageEventArgs& e);

    // Plays the attack on the hero. The attack's hit moment ends EncounterCore's wait before the damage
    // and its end ends the wait after it. Virtual: tests stand a staged attack in.
    virtual void MoveThePerp();
    // The floating number of a change to health or armour, for a second.
    void ScrollingCombatText(int value, CardEffect::EffectType type);

    void OnPointerPressed() override;
    void OnPointerTapped() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine MovePerp();
    engine::Routine CombatTextRoutine(int value, CardEffect::EffectType type);
    void QueueMove(const MovePtr& move);
    MovePtr HandMove(int handIndex);
    MovePtr SpecialMove(const CardPtr& card);
    CardPtr ChooseSpecialCard() const;
    void ClassifySpecial(const BasePerpCard& card);
    void CountDownTimedEffects();
    void Damage(const MovePtr& move, int damage, bool showsOverlay);
    void Heal(const MovePtr& move, int value);
    void Repair(int value);
    void Arrest(const MovePtr& move);
    void Interrogate(const MovePtr& move);
    void Surrender();
    void Unsubscribe();
    void ShowMoveCount(int count);
    void StatusVisualsOff();
    void PlayAnimation(const std::string& animation, bool loop);

    engine::Coroutine combatText_;
};

}  // namespace game
