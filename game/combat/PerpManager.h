#pragma once
#include <memory>
#include <vector>

#include "engine/input/Collider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasePerp.h"
#include "game/core/BasePerpCard.h"
#include "game/encounter/CourageEventArgs.h"
#include "game/encounter/Move.h"

namespace game {

class NameplateManager;
class PerpCreator;

// One spawned perp or civilian in a fight: its plate, its deck of own card copies, its queued move,
// its downed states and its courage. A civilian has an empty deck.
class PerpManager : public engine::Behaviour {
public:
    int id = 0;  // the spawn index; names the perp in log lines
    std::shared_ptr<BasePerp> perp;
    engine::Ref<NameplateManager> nameplate;
    engine::Ref<PerpCreator> perpCreator;
    std::vector<std::shared_ptr<BasePerpCard>> perpDeck;
    MovePtr selectedMove;
    bool isSubdued = false;
    bool isKnockedOut = false;
    bool isDead = false;
    bool isCivilian = false;
    bool isBossPerp = false;
    bool hasClueCard = false;
    bool isScenarioPerp = false;
    bool canAct = false;
    bool isBleeding = false;
    bool isBurning = false;
    bool isBlinded = false;
    bool isDazed = false;
    int maxHealth = 0;
    int maxArmour = 0;
    int maxCourageCount = 100;
    int currentCourageCount = 0;
    MovePtr previousAffectingMove;  // the last move whose courage change this perp took
    int levelModifier = 2;          // per player level added to a code-alert perp's values
    int perpMissChance = 0;
    int originMissChance = 0;
    int baseMoveCount = 2;  // ticks added to every card's cost
    int reduceAmount = 0;   // ticks taken off the next move by an advantage
    int woundedMovesLeft = 0;
    int woundedMoveCost = 0;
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
    engine::Ref<engine::Collider> perpCollider;
    engine::Ref<engine::Transform> effectPosBody;
    engine::Ref<engine::GameObject> dazeObject;
    engine::Ref<engine::GameObject> psiDazeEffect;
    engine::Ref<engine::GameObject> blindEffect;
    // Who a held card can reach: the normal set, and the tutorial's first lessons' own set.
    engine::Ref<engine::GameObject> targetingGlow;
    engine::Ref<engine::SpriteRenderer> targetingGlowSprite;
    engine::Ref<engine::GameObject> tutorialTargetingGlow;
    engine::Ref<engine::SpriteRenderer> tutorialTargetingGlowSprite;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("id", id);
        v("nameplate", nameplate);
        v("perpCreator", perpCreator);
        v("maxCourageCount", maxCourageCount);
        v("levelModifier", levelModifier);
        v("baseMoveCount", baseMoveCount);
        v("perpCollider", perpCollider);
        v("effectPosBody", effectPosBody);
        v("dazeObject", dazeObject);
        v("psiDazeEffect", psiDazeEffect);
        v("blindEffect", blindEffect);
        v("targetingGlow", targetingGlow);
        v("targetingGlowSprite", targetingGlowSprite);
        v("tutorialTargetingGlow", tutorialTargetingGlow);
        v("tutorialTargetingGlowSprite", tutorialTargetingGlowSprite);
    }

    // Values and the courage subscription; a second set-up still leaves one subscription.
    void SetUpPerpConfig(int hp, int ap, int courage, bool isPlayingScenario);

    // Applies a resolved move's main effect to this perp.
    void EffectedByCard(const MovePtr& move);
    // Chooses the next card and queues its move; always ends a blind of the last move.
    void PickCard(bool firstEntry);
    // Plays the attack on the hero. The attack's hit moment ends EncounterCore's wait before the damage
    // and its end ends the wait after it. Virtual: tests stand a staged attack in.
    virtual void MoveThePerp();

    // Downing; each does nothing to a perp already in that state or past it.
    void KillPerp();
    void KnockOutPerp();
    void DiedFromDoT();
    void Recover(int effectValue);

    void HasAdvantage();
    void WoundPerp(int woundCount, int moveCostIncrease);
    void AttackUp(int percentageIncrease, int turnEffectCount);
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

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Surrender();
    void Unsubscribe();
    void ShowMoveCount(int count);
    void StatusVisualsOff();
};

}  // namespace game
