#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/BaseEncounter.h"
#include "game/encounter/Move.h"
#include "game/results/ResultData.h"

namespace game {

class Encounter;
class EncounterCore;
class PerpManager;

// The fight's manager: the move queue, the spawned perps, the turn state and the perp outcome lists.
// It stays loaded across encounters, so the queue outlives a fight unless a clean-up empties it.
class EncounterManager : public MonoSingleton<EncounterManager> {
public:
    engine::Ref<EncounterCore> encounterCore;
    engine::Ref<Encounter> encounter;
    std::vector<engine::Ref<PerpManager>> generatedPerps;       // perps and civilians, in spawn order
    std::vector<engine::Ref<PerpManager>> generatedCharacters;  // the cutscene page's characters
    std::vector<MovePtr> moves;                                 // the queue; sorted only when the core starts
    bool isPlaying = false;
    bool gameEnded = false;
    bool korvanPlayedCard = false;  // the hero's move is queued or resolving: cards and trait locked
    bool didDecreaseMoveCost = false;
    bool isInterrogating = false;
    int perpCount = 0;  // hostile perps still standing
    int civCount = 0;
    int korvansMoveCount = 0;
    // The hero's model is still moving into the ready stance of the card just played.
    bool waitingOnKorvanToBeReady = false;
    // The hero's intimidation has played: the interrogated perp may answer.
    bool readyForPerpAnswer = false;
    engine::Ref<PerpManager> interrogationPerp;
    int playerCardPlays = 0;  // the turn counter; interrogation cards do not count
    std::vector<engine::Ref<PerpManager>> arrestedPerps;
    std::vector<engine::Ref<PerpManager>> killedPerps;
    std::vector<engine::Ref<PerpManager>> knockedOutPerps;
    bool bossPerpArrested = false;
    // The last interrogation card broke the perp.
    bool didInterrogationSucceed = false;
    ResultData resultData;                   // the last encounter's results, read by the results screens
    int cluesEarned = 0;                     // clue cards won in this encounter's interrogations
    int eaglesEarned = 0;                    // Eagles of this encounter's star goals
    std::shared_ptr<BaseCard> cardToUnlock;  // the chapter's reward card
    engine::Ref<engine::Animator> clueCardAnimator;  // the clue card won in an interrogation
    engine::Ref<engine::GameObject> clueCardWonAnimObj;  // that animation's object
    bool clueCardWonAnimComplete = false;                // set as the animation's last state is left
    // The interrogated perp's speech bubble: its answer to the last interrogation card.
    engine::Ref<engine::TextMesh> perpInterrogationText;
    engine::Ref<engine::GameObject> perpInterrogationBubble;
    // The hero's line of the interrogation card being played.
    engine::Ref<engine::GameObject> korvanInterrogationBubble;
    engine::Ref<engine::Text> korvanInterrogationText;
    // The trait animations, one per character card type of a trait; the exit of each one's animation
    // state hides them all and sets isTraitAnimOver.
    engine::Ref<engine::GameObject> psiBlastTraitAnim;
    engine::Ref<engine::GameObject> cyclopsLaserTraitAnim;
    engine::Ref<engine::GameObject> twinCannonsTraitAnim;
    engine::Ref<engine::GameObject> judgeHollinTraitAnim;
    engine::Ref<engine::GameObject> judgeBelmarTraitAnim;
    engine::Ref<engine::GameObject> robotJudgeTraitAnim;
    engine::Ref<engine::GameObject> medicJudgeTraitAnim;
    engine::Ref<engine::GameObject> techJudgeTraitAnim;
    bool isTraitAnimOver = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("encounterCore", encounterCore);
        v("encounter", encounter);
        v("clueCardAnimator", clueCardAnimator);
        v("clueCardWonAnimObj", clueCardWonAnimObj);
        v("perpInterrogationText", perpInterrogationText);
        v("perpInterrogationBubble", perpInterrogationBubble);
        v("korvanInterrogationBubble", korvanInterrogationBubble);
        v("korvanInterrogationText", korvanInterrogationText);
        v("psiBlastTraitAnim", psiBlastTraitAnim);
        v("cyclopsLaserTraitAnim", cyclopsLaserTraitAnim);
        v("twinCannonsTraitAnim", twinCannonsTraitAnim);
        v("judgeHollinTraitAnim", judgeHollinTraitAnim);
        v("judgeBelmarTraitAnim", judgeBelmarTraitAnim);
        v("robotJudgeTraitAnim", robotJudgeTraitAnim);
        v("medicJudgeTraitAnim", medicJudgeTraitAnim);
        v("techJudgeTraitAnim", techJudgeTraitAnim);
    }

    // Appends without sorting. A move picked by the player also starts the core routine.
    void AddMove(MovePtr move, bool playerPicked);
    void PlayerPickedCard();
    // The daze: raises the perp's last-queued move; its new count, or 0 when it has none.
    int IncreaseMoveCount(PerpManager* perp, int amount);
    // Puts the last-queued move of the given move's origin back to its original count.
    void InterruptMove(const MovePtr& move);
    // Lowers the effect of the last-queued, not yet weakened move of the given move's origin.
    void WeakenMove(const MovePtr& move, int weakenPercentage);
    void ResetLists();
    // The first entry of the queue, from its end, that is the same object; -1 when it is not queued.
    int IndexOfMove(const Move* move) const;
    void RemoveMove(const Move* move);

    // The perps' outcomes, each with its battle-log line. Only a perp with a deck counts towards
    // perpCount; a knocked-out perp was counted down when it went down.
    void ArrestPerp(PerpManager* perp, bool wasKnockedOut);
    void KillPerp(PerpManager* perp, bool wasKnockedOut);
    void KnockoutPerp(PerpManager* perp);
    void PerpRecovered(PerpManager* perp);
    void PerpSurrendered(PerpManager* perp);
    std::vector<engine::Ref<PerpManager>>& GetKnockedOutPerps() { return knockedOutPerps; }
    // Knocked-out perps count as arrested.
    int GetArrestedCount() const;
    int GetKillCount() const;
    // At the end of a fight every perp still lying knocked out is taken in.
    void ChangeKnockedOutToArrested();

    // A story's end: pays 5 Eagles per star goal met for the first time, keeps the goals met in the
    // chapter's record and hands over to DisplayResults.
    void DisplayResultsWithEagles(int scenarioId, EncounterRewards encounterRewards);
    void DisplayResults(bool displayFirstEagle, bool displaySecondEagle, bool displayThirdEagle,
                        int scenarioId, int difficultyRating, bool showFirstEagles, bool showSecondEagles,
                        bool showThirdEagles);
    // After the tutorial's last fight: ends the tutorial and waits until the main menu has loaded.
    engine::Routine WaitBeforeContinue();
    void DisplayCodeAlertResults();
    // The fight's counters and flags back to their starting values.
    void CleanUpLeftOvers();

    // The target glows while a card aimed at perps is held: every perp still in the fight lit; the perp
    // or selection under the card lit and the others dimmed; all off at the release.
    void DisplayGlowOnAll();
    void DimOtherGlows(PerpManager* selectedPerp, const std::vector<engine::Ref<PerpManager>>* selectedPerps);
    void TurnOffGlowOnAll();
    // The interrogated perp's glow while an interrogation card is held.
    void TurnOnInterrogationPerpGlow();
    // A tap on the clue card won in an interrogation.
    void UserInteracted();
    // The fight stops for an interrogation: the queue is emptied, the core routine stopped, the hero's
    // effects cleared and the interrogation hand shown.
    void ChangeToInterrogationView();

    // A fired trait: its animation and sound, then its effect at once, outside the queue.
    engine::Routine TraitRoutine(std::shared_ptr<BaseCard> trait);
    void UseKorvanTrait(std::shared_ptr<BaseCard> trait);
    // Hides every trait animation.
    void HideTraitAnimations();

private:
    // Shows the trait's animation and plays its sound; a trait with no animation to show is over at once.
    void ShowTraitAnimation(const BaseCard& trait, CharacterCardType type);
    void ApplyTrait(const BaseCard& trait, const CardLevel& level, const MovePtr& move);
    void ApplyTraitSecondaryEffects(const CardLevel& level);

    // Whether a star goal not met before is met now.
    bool StarGoalMet(EncounterRewardOption option, int number);
    // The results calculation, then the perps of the outcome lists destroyed and the fight state reset.
    void HandOverResults(const std::shared_ptr<BaseCard>& newCard, int difficulty,
                         const std::shared_ptr<BonusRewards>& bonus);
    // The three edits share one search: the last-queued move of the same origin.
    MovePtr FindMoveOfOrigin(const Move& move, bool skipWeakened) const;
};

}  // namespace game
