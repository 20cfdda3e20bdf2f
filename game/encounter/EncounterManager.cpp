/*
 * Keeps the books of a fight: the queue of moves, the tally of perps still standing and the lists
 * of how the others fell. AddMove queues a move and, for the hero's pick, starts the core that
 * counts the queue down. As perps fall or recover, the fate methods move them between the lists
 * and keep perpCount in step. At the end the star goals are judged first, then HandOverResults
 * pays from the lists, destroys the perps and resets the counters, and only then does a results
 * screen start. Traits bypass the queue and apply once their animation is over.
 */
#include "game/encounter/EncounterManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/ShowObject.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/TargetGlow.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/NewTutorialManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/PerpCreator.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/ResultHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

namespace {

using std::to_string;

// A civilian has no deck and never counts towards the perps still standing.
bool InTheFight(const PerpManager& perp) {
    // Only these two flags decide. isKnockedOut is not read, so a knocked-out perp passes unless
    // isSubdued is set as well.
    return !perp.isSubdued && !perp.isDead;
}

bool Counts(const PerpManager& perp) {
    // The empty deck is the mark of a perp left out of perpCount. The fate methods ask this before
    // each change of the tally, so a perp that never counted is neither taken off nor put back.
    return !perp.perpDeck.empty();
}

void RemovePerp(std::vector<engine::Ref<PerpManager>>& list, const PerpManager* perp) {
    std::erase_if(list, [perp](const engine::Ref<PerpManager>& r) { return r.GetObject() == perp; });
}

// Destroys the object of every entry still there, from the last entry to the first, and empties the list.
void DestroyPerps(std::vector<engine::Ref<PerpManager>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (PerpManager* perp = it->TryGet()) engine::Destroy(perp->gameObject());
    list.clear();
}

// Paid for each star newly met: a chapter finished with all three goals new gives 15.
constexpr int kEaglesPerStar = 5;

}  // namespace

void EncounterManager::AddMove(MovePtr move, bool playerPicked) {
    // The queue's order and every turn read the effect; a move without one cannot be played.
    if (!move || !move->moveEffect) {
        engine::Log::Error("EncounterManager.AddMove: a move without an effect is not queued");
        return;
    }
    // Queued before PlayerPickedCard runs, so the core finds the hero's move in the queue when it
    // starts. A move that is not the hero's pick is only queued and starts nothing here.
    moves.push_back(move);
    if (!playerPicked) return;
    // A snapshot taken at the pick: IncreaseMoveCount and InterruptMove later change the queued
    // move alone, not this field.
    korvansMoveCount = move->moveCount;
    PlayerPickedCard();
}

void EncounterManager::PlayerPickedCard() {
    korvanPlayedCard = true;
    // Interrogation cards are left out of the number that the FinishInLessThanXMoves goal is
    // judged by.
    if (!isInterrogating) ++playerCardPlays;
    if (Encounter* e = encounter.TryGet(); e && e->turnCounterText)
        e->turnCounterText->SetText("Turn: " + to_string(playerCardPlays));
    // A lowered move cost lasts for one pick: the first card played after the flag was set clears
    // it and has the deck restore its costs.
    if (didDecreaseMoveCost) {
        didDecreaseMoveCost = false;
        if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetMoveCost();
    }
    if (encounterCore)
        encounterCore->StartCoreRoutine(false);
    else
        engine::Log::Error(
            "EncounterManager: no EncounterCore; the hero's move is queued but nothing counts it down");
}

// Searches from the back, so the newest move of the same origin wins: in a queue of perp 4, hero,
// perp 4, a key from perp 4 finds the third entry, or the first when skipWeakened is set and the
// third is already weakened. Perps match by id and the hero by reference. A key with both origins
// counts as a perp's, and one with neither finds nothing.
MovePtr EncounterManager::FindMoveOfOrigin(const Move& move, bool skipWeakened) const {
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        const Move& m = **it;
        if (skipWeakened && m.isWeakened) continue;
        if (move.originPerp) {
            if (m.originPerp && m.originPerp->id == move.originPerp->id) return *it;
        } else if (move.originPlayer) {
            if (m.originPlayer == move.originPlayer) return *it;
        }
    }
    return nullptr;
}

// Delays the perp's newest queued move and returns its new count: a move at 2, dazed for 3,
// returns 5. The result is 0 when there is no perp or it has nothing queued, so 0 does not by
// itself mean a move that is due.
int EncounterManager::IncreaseMoveCount(PerpManager* perp, int amount) {
    if (!perp) return 0;
    BattleLog("Perp " + to_string(perp->id) + " has been dazed for " + to_string(amount) + " of turns");
    // A throwaway key: the search reads only the origin, so nothing else on it needs filling in.
    Move key;
    key.originPerp = engine::Ref<PerpManager>(perp);
    MovePtr found = FindMoveOfOrigin(key, false);
    if (!found) return 0;
    DebugLog("Move matched with perp");
    found->moveCount += amount;
    return found->moveCount;
}

// The move passed in serves only to name the origin; the one changed is the newest queued move of
// that origin. A move queued at 4 and counted down to 1 goes back to 4 and has its whole wait
// again.
void EncounterManager::InterruptMove(const MovePtr& move) {
    BattleLog("Encounter Manager: Interrupting move");
    if (!move || (!move->originPerp && !move->originPlayer)) return;
    MovePtr found = FindMoveOfOrigin(*move, false);
    if (!found) return;
    const bool fromPerp = static_cast<bool>(move->originPerp);
    BattleLog(std::string(fromPerp ? "Interrupting perp move count from "
                                   : "Interrupting player move count from ") +
              to_string(found->moveCount) + " back to move count " + to_string(found->originalMoveCount));
    DebugLog(fromPerp ? "Move matched with perp, interrupting" : "Move matched with player, interrupting");
    found->moveCount = found->originalMoveCount;
}

void EncounterManager::WeakenMove(const MovePtr& move, int weakenPercentage) {
    BattleLog("Encounter Manager: Weakening move");
    if (!move || (!move->originPerp && !move->originPlayer)) return;
    // Moves already weakened are skipped, so no move is weakened twice. A second call reaches an
    // older move of the same origin, or does nothing when there is none.
    MovePtr found = FindMoveOfOrigin(*move, true);
    if (!found || !found->moveEffect) return;
    const bool fromPerp = static_cast<bool>(move->originPerp);
    const int before = found->moveEffect->effectValue;
    // Multiplied before dividing, in whole numbers: 15 weakened by 30% is 15 * 70 / 100 = 10, the
    // fraction dropped. Dividing first would turn 70 / 100 into 0 and wipe out the damage.
    const int after = before * (100 - weakenPercentage) / 100;
    BattleLog(std::string(fromPerp ? "Weakening perp move damage by " : "Weakening player move damage by ") +
              to_string(weakenPercentage) + "%, means damage goes from " + to_string(before) + " to " +
              to_string(after));
    DebugLog(fromPerp ? "Move matched with perp, weakening" : "Move matched with player, weakening");
    // The hero's move holds the card table's own effect: weakened in place, the card would stay weaker
    // for the rest of the session. The move gets a copy of its own.
    if (found->FromHero()) found->moveEffect = std::make_shared<CardEffect>(*found->moveEffect);
    found->moveEffect->effectValue = after;
    found->isWeakened = true;
}

// Only forgets the perps; their objects stay in the scene, unlike with DestroyPerps. perpCount is
// not touched either.
void EncounterManager::ResetLists() {
    arrestedPerps.clear();
    killedPerps.clear();
    knockedOutPerps.clear();
}

// Compares addresses, not contents, so two moves with equal values stay distinct. RemoveMove takes
// the -1 of a move that is not queued as nothing to do.
int EncounterManager::IndexOfMove(const Move* move) const {
    for (int i = static_cast<int>(moves.size()) - 1; i >= 0; --i)
        if (moves[i].get() == move) return i;
    return -1;
}

void EncounterManager::RemoveMove(const Move* move) {
    if (const int i = IndexOfMove(move); i >= 0) moves.erase(moves.begin() + i);
}

void EncounterManager::ArrestPerp(PerpManager* perp, bool wasKnockedOut) {
    BattleLog("Perp " + to_string(perp->id) + " has been arrested");
    // A knocked-out perp left the tally in KnockoutPerp, so it only changes lists here. Of three
    // perps, a knockout leaves 2 and the later arrest keeps it at 2; taking one off again would
    // end the count too early. The caller must therefore pass wasKnockedOut truthfully.
    if (wasKnockedOut)
        RemovePerp(knockedOutPerps, perp);
    else if (Counts(*perp))
        --perpCount;
    if (perp->isBossPerp) bossPerpArrested = true;
    arrestedPerps.emplace_back(perp);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanArrestSuccessVO();
}

// Follows the same tally rule as ArrestPerp. bossPerpArrested is left alone, so killing the boss
// does not meet the ArrestBoss goal.
void EncounterManager::KillPerp(PerpManager* perp, bool wasKnockedOut) {
    BattleLog("Perp " + to_string(perp->id) + " has been killed");
    if (wasKnockedOut)
        RemovePerp(knockedOutPerps, perp);
    else if (Counts(*perp))
        --perpCount;
    killedPerps.emplace_back(perp);
}

// The perp leaves the tally at once but its fate stays open: it waits in knockedOutPerps until it
// recovers, is arrested or killed, or the end of the fight turns it into an arrest.
void EncounterManager::KnockoutPerp(PerpManager* perp) {
    BattleLog("Perp " + to_string(perp->id) + " has been knocked out");
    if (Counts(*perp)) --perpCount;
    knockedOutPerps.emplace_back(perp);
}

// The exact reverse of KnockoutPerp, for a perp that is in the knocked-out list. For one that is
// not, the tally would rise with no earlier drop to match.
void EncounterManager::PerpRecovered(PerpManager* perp) {
    BattleLog("Perp " + to_string(perp->id) + " has recovered");
    if (Counts(*perp)) ++perpCount;
    RemovePerp(knockedOutPerps, perp);
}

// Meant for a perp still standing: there is no knocked-out branch, so one already taken off the
// tally would be taken off twice. CheckForEnd comes last because it must see the lowered count and
// the new arrest.
void EncounterManager::PerpSurrendered(PerpManager* perp) {
    BattleLog("Perp " + to_string(perp->id) + " has surrendered");
    if (Counts(*perp)) --perpCount;
    if (perp->isBossPerp) bossPerpArrested = true;
    arrestedPerps.emplace_back(perp);
    if (Encounter* e = Encounter::instance.TryGet()) e->CheckForEnd();
}

// The knocked out count as arrested, which agrees with HandOverResults, where they are paid as
// arrests.
int EncounterManager::GetArrestedCount() const {
    return static_cast<int>(arrestedPerps.size() + knockedOutPerps.size());
}

int EncounterManager::GetKillCount() const {
    return static_cast<int>(killedPerps.size());
}

// Settles the perps still down as arrests, on screen and in the lists. perpCount stays as it is,
// since KnockoutPerp already lowered it for them. An entry whose object is gone is skipped and
// vanishes with the final clear.
void EncounterManager::ChangeKnockedOutToArrested() {
    for (const engine::Ref<PerpManager>& ref : knockedOutPerps) {
        PerpManager* perp = ref.TryGet();
        if (!perp) continue;
        if (perp->perpCollider) perp->perpCollider->SetEnabled(false);
        if (perp->nameplate) perp->nameplate->ShowArrestedIcon();
        if (perp->perpCreator) perp->perpCreator->ChangePerpAnimation("Arrest_Idle", true);
        arrestedPerps.push_back(ref);
        if (perp->isBossPerp) bossPerpArrested = true;
        if (perp->hasClueCard && perp->nameplate) perp->nameplate->ShowClueIcon();
    }
    knockedOutPerps.clear();
}

// ---- Star goals and the results hand-over ------------------------------------------------------

bool EncounterManager::StarGoalMet(EncounterRewardOption option, int number) {
    switch (option) {
        case EncounterRewardOption::CompleteChapter:
            return true;
        case EncounterRewardOption::FinishWithMoreThanXHealthAndArmour: {
            const Player* player = Player::Instance();
            if (!player) return false;
            // The unit is the sum of the maxima over 100, in whole numbers, before X multiplies it.
            const int unit = (player->MaxHealth() + player->MaxArmour()) / 100;
            // With maxima of 250 and 100 the unit is 350 / 100 = 3, so X = 50 asks for 150 points
            // rather than 175. Exactly 150 is enough.
            return player->health + player->armour >= number * unit;
        }
        case EncounterRewardOption::FinishInLessThanXMoves:
            // The number itself still meets the goal: with X = 10, ten plays pass and eleven do
            // not.
            return playerCardPlays <= number;
        case EncounterRewardOption::ArrestBoss:
            if (!bossPerpArrested) return false;
            // A positive answer uses the flag up, so asking again gives false until another boss
            // is arrested. Ask once for each results pass.
            bossPerpArrested = false;
            return true;
        default:
            return false;
    }
}

// Works on its own copy of the rewards, marks the goals newly met and stores the copy in the
// chapter's record for the difficulty played. The goals have to be judged before DisplayResults is
// called, because the hand-over inside it resets playerCardPlays.
void EncounterManager::DisplayResultsWithEagles(int scenarioId, EncounterRewards encounterRewards) {
    struct Goal {
        EncounterRewardOption option;
        int number;
        // A reference into the local copy, so setting it below changes the very rewards that are
        // stored and shown later.
        bool& achieved;
    };
    Goal goals[] = {
        {encounterRewards.firstRewardOption, encounterRewards.firstRewardNumber,
         encounterRewards.firstRewardAchieved},
        {encounterRewards.secondRewardOption, encounterRewards.secondRewardNumber,
         encounterRewards.secondRewardAchieved},
        {encounterRewards.thirdRewardOption, encounterRewards.thirdRewardNumber,
         encounterRewards.thirdRewardAchieved},
    };
    bool show[3] = {false, false, false};
    Player* player = Player::Instance();
    for (int i = 0; i < 3; ++i) {
        // A star from an earlier run is neither paid nor announced again, yet stays achieved. With
        // the first star already held and the second met now, show becomes false, true, false and
        // 5 eagles are added.
        if (goals[i].achieved) continue;
        if (!StarGoalMet(goals[i].option, goals[i].number)) continue;
        show[i] = true;
        goals[i].achieved = true;
        // Counted twice on purpose of use: eaglesEarned feeds the results calculation, while
        // judgeJewels is the player's own balance. Without a player only the first grows.
        eaglesEarned += kEaglesPerStar;
        if (player) player->judgeJewels += kEaglesPerStar;
    }
    EncounterDatabase* database = EncounterDatabase::Instance();
    // FindByID hands out the table's own record, so the assignments below change the chapter for
    // later runs too.
    std::shared_ptr<BaseEncounter> record = database ? database->FindByID(scenarioId) : nullptr;
    const Encounter* e = encounter.TryGet();
    if (record && e) {
        if (e->playingOnEasy)
            record->encounterRewards = encounterRewards;
        else if (e->playingOnMedium)
            record->mediumEncounterRewards = encounterRewards;
        else if (e->playingOnHard)
            record->hardEncounterRewards = encounterRewards;
    } else if (!record) {
        engine::Log::Error("EncounterManager: no story chapter " + to_string(scenarioId) +
                           "; the star goals met are not kept");
    }
    DisplayResults(encounterRewards.firstRewardAchieved, encounterRewards.secondRewardAchieved,
                   encounterRewards.thirdRewardAchieved, scenarioId, encounterRewards.difficultyRating,
                   show[0], show[1], show[2]);
}

// The shared end of both results paths, and its order matters: the lists are completed, the
// payment is worked out from them, and only then are the perps destroyed and the queue and
// counters reset. Destroying first would leave the calculation with perps that are gone.
void EncounterManager::HandOverResults(const std::shared_ptr<BaseCard>& newCard, int difficulty,
                                       const std::shared_ptr<BonusRewards>& bonus) {
    arrestedPerps.insert(arrestedPerps.end(), knockedOutPerps.begin(), knockedOutPerps.end());
    // Reset before the handler is looked up, so that without one the screen cannot show the
    // previous fight's results.
    resultData = ResultData{};
    if (ResultHandler* results = ResultHandler::Instance())
        resultData = results->CalculateResults(&arrestedPerps, &killedPerps, newCard, cluesEarned,
                                               eaglesEarned, difficulty, bonus);
    else
        engine::Log::Error("EncounterManager: no ResultHandler; the encounter pays nothing");
    DestroyPerps(arrestedPerps);
    DestroyPerps(killedPerps);
    DestroyPerps(knockedOutPerps);
    isPlaying = false;
    moves.clear();
    playerCardPlays = 0;
    korvanPlayedCard = false;
}

void EncounterManager::DisplayResults(bool displayFirstEagle, bool displaySecondEagle, bool displayThirdEagle,
                                      int scenarioId, int difficultyRating, bool showFirstEagles,
                                      bool showSecondEagles, bool showThirdEagles) {
    // Must come before the screen starts, as it fills resultData, and before cluesEarned and
    // eaglesEarned are zeroed below, as it pays from them.
    HandOverResults(cardToUnlock, difficultyRating, nullptr);
    if (VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance())
        screen->StartVarnelResultVisuals(displayFirstEagle, displaySecondEagle, displayThirdEagle, scenarioId,
                                         showFirstEagles, showSecondEagles, showThirdEagles);
    else
        engine::Log::Error("EncounterManager: no VarnelsRewardsHandler; the results are paid but not shown");
    generatedPerps.clear();
    cluesEarned = 0;
    eaglesEarned = 0;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopCarPassAmbience();
        audio->StopShipPassAmbience();
        audio->PlayMainMenuMusic();
    }
    UnloadEncounterScene();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        decks->SetActiveCards(false);
        if (decks->korvanCam) decks->korvanCam->SetActive(false);
    }
    // The director stays null outside the tutorial, which switches off both tutorial steps that
    // follow.
    const bool tutorial = KorvanDeckManager::Instance() && KorvanDeckManager::Instance()->isTutorial;
    NewTutorialManager* director = tutorial ? NewTutorialManager::Instance() : nullptr;
    if (director && director->progress == TutorialProgress::Part5) director->GetTutorialMainMenuProgress();
    if (director && director->finalEncounter) StartCoroutine(WaitBeforeContinue());
    // Every tutorial part but the last hands back to the tutorial's own map: its next lesson is picked
    // there, and without it the player would be left on an empty screen.
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowTarvos();
        menu->ShowStory(false, false);
        menu->ShowMainMenuCanvas();
    }
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
}

engine::Routine EncounterManager::WaitBeforeContinue() {
    NewTutorialManager* director = NewTutorialManager::Instance();
    if (!director) co_return;
    director->LoadMainMenu();
    // The instance is looked up afresh each frame, since the director may disappear while the menu
    // loads; that ends the wait as well. A missing operation counts as a load not yet begun, so
    // the wait goes on.
    while (NewTutorialManager::Instance() &&
           (!NewTutorialManager::Instance()->operation || !NewTutorialManager::Instance()->operation->isDone))
        co_await engine::NextFrame{};
}

// The code alert's counterpart of DisplayResults: no card is unlocked and no star goals are
// judged, while the difficulty and bonus come from the running encounter, or are 0 and none
// without one. It does not unload the scene, open the menu or save.
void EncounterManager::DisplayCodeAlertResults() {
    const Encounter* e = encounter.TryGet();
    HandOverResults(nullptr, e ? e->codeAlertDifficulty : 0, e ? e->currentBonusRewards : nullptr);
    if (CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance())
        screen->StartCodeAlertResultVisuals();
    else
        engine::Log::Error(
            "EncounterManager: no CodeAlertsRewardsHandler; the results are paid but not shown");
    generatedPerps.clear();
    cluesEarned = 0;
    eaglesEarned = 0;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopCarPassAmbience();
        audio->StopShipPassAmbience();
        audio->PlayMainMenuMusic();
    }
}

// Clears what a fight leaves in the manager, without destroying the generated perps. The lists of
// fallen perps are left to ResetLists and the card play count to HandOverResults, so this alone is
// not a full reset.
void EncounterManager::CleanUpLeftOvers() {
    generatedPerps.clear();
    moves.clear();
    perpCount = 0;
    civCount = 0;
    korvanPlayedCard = false;
    didDecreaseMoveCost = false;
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetMoveCost();
    bossPerpArrested = false;
}

void EncounterManager::DisplayGlowOnAll() {
    for (const auto& ref : generatedPerps) {
        PerpManager* perp = ref.TryGet();
        if (!perp || !InTheFight(*perp)) continue;
        const TargetGlow glow = TargetGlow::InUse(*perp);
        glow.Show(true);
        // The colour is set along with the visibility, because DimOtherGlows may have left this
        // glow dimmed.
        glow.SetColour(TargetGlow::kLit);
    }
}

// Changes colours only; showing and hiding belong to the other glow methods. selectedPerp takes
// precedence when both arguments are given, and with neither nothing changes.
void EncounterManager::DimOtherGlows(PerpManager* selectedPerp,
                                     const std::vector<engine::Ref<PerpManager>>* selectedPerps) {
    if (!selectedPerp && !selectedPerps) return;
    for (const auto& ref : generatedPerps) {
        PerpManager* perp = ref.TryGet();
        if (!perp) continue;
        const TargetGlow glow = TargetGlow::InUse(*perp);
        if (selectedPerp) {
            // The perp under a single-target card is lit whatever its state.
            if (perp == selectedPerp)
                glow.SetColour(TargetGlow::kLit);
            else if (InTheFight(*perp))
                glow.SetColour(TargetGlow::kDimmed);
            // In single-target use selectedPerps may be null, so the pass must not reach the list
            // test below.
            continue;
        }
        if (!InTheFight(*perp)) continue;
        const bool chosen =
            std::any_of(selectedPerps->begin(), selectedPerps->end(),
                        [perp](const engine::Ref<PerpManager>& p) { return p.TryGet() == perp; });
        glow.SetColour(chosen ? TargetGlow::kLit : TargetGlow::kDimmed);
    }
}

// The state of the perp is not tested here, unlike when the glows are lit: one that fell while
// glowing must lose its glow too.
void EncounterManager::TurnOffGlowOnAll() {
    for (const auto& ref : generatedPerps)
        if (PerpManager* perp = ref.TryGet()) TargetGlow::InUse(*perp).Show(false);
}

void EncounterManager::TurnOnInterrogationPerpGlow() {
    if (PerpManager* perp = interrogationPerp.TryGet()) TargetGlow::InUse(*perp).Show(true);
}

void EncounterManager::UserInteracted() {
    if (clueCardAnimator) clueCardAnimator->SetTrigger("UserInteracted");
}

void EncounterManager::ChangeToInterrogationView() {
    // The core is stopped before the queue is emptied further down, since its routine works
    // through those same moves.
    if (encounterCore) encounterCore->StopCoreRoutine();
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ClearEffectedList();
    moves.clear();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->DisplayInterrogationCards();
    if (Encounter* current = Encounter::instance.TryGet()) {
        current->inInterrogation = true;
        ShowObject(current->endButton, false);
    }
    isPlaying = true;
    korvanPlayedCard = false;
    const PerpManager* perp = interrogationPerp.TryGet();
    FightMessages::Say("Korvan interrogates " + FightMessages::Name(perp) +
                       ": play interrogation cards on the perp to break its courage; three failures end it.");
}

// ---- Traits --------------------------------------------------------------------------------------

namespace {

using TraitAnimation = engine::Ref<engine::GameObject> EncounterManager::*;

// Holds pointers to members rather than objects, so the table below needs no manager or audio
// instance; ShowTraitAnimation binds them to the live ones.
struct TraitPresentation {
    TraitAnimation animation = nullptr;
    void (AudioManager::*sound)() = nullptr;
};

// The animation and sound of each character card type that has one.
std::optional<TraitPresentation> PresentationOf(CharacterCardType type) {
    using C = CharacterCardType;
    using M = EncounterManager;
    using A = AudioManager;
    switch (type) {
        case C::VessaryPsiBlast:
            return TraitPresentation{&M::psiBlastTraitAnim, &A::PlaySpecialVessary};
        case C::StradonMk2CyclopsLaser:
            return TraitPresentation{&M::cyclopsLaserTraitAnim, &A::PlaySpecialStradonCyclops};
        case C::StradonMk2TwinCannons:
            return TraitPresentation{&M::twinCannonsTraitAnim, &A::PlaySpecialStradonTwin};
        case C::JudgeHollin:
            return TraitPresentation{&M::judgeHollinTraitAnim, &A::PlaySpecialHollin};
        case C::JudgeBelmar:
            return TraitPresentation{&M::judgeBelmarTraitAnim, &A::PlaySpecialBelmar};
        case C::RobotJudge:
            return TraitPresentation{&M::robotJudgeTraitAnim, &A::PlaySpecialRobotJudge};
        case C::MedicJudge:
            return TraitPresentation{&M::medicJudgeTraitAnim, &A::PlaySpecialMedicJudge};
        case C::TechJudge:
            return TraitPresentation{&M::techJudgeTraitAnim, &A::PlaySpecialTechJudge};
        default:
            return std::nullopt;
    }
}

// Only an animator that runs a controller can reach the exit hook that ends the wait.
bool CanAnimate(engine::GameObject& object) {
    const auto* animator = object.GetComponent<engine::Animator>();
    return object.activeInHierarchy() && animator && animator->Controller();
}

}  // namespace

// Returns before the trait has taken effect, as the routine waits for the animation. The card is
// moved into the routine, which keeps it alive throughout that wait.
void EncounterManager::UseKorvanTrait(std::shared_ptr<BaseCard> trait) {
    StartCoroutine(TraitRoutine(std::move(trait)));
}

// A new trait animation has to be added to this list as well as to PresentationOf. Hiding does not
// set isTraitAnimOver, so a routine waiting on it keeps waiting.
void EncounterManager::HideTraitAnimations() {
    for (TraitAnimation animation :
         {&EncounterManager::psiBlastTraitAnim, &EncounterManager::cyclopsLaserTraitAnim,
          &EncounterManager::twinCannonsTraitAnim, &EncounterManager::judgeHollinTraitAnim,
          &EncounterManager::judgeBelmarTraitAnim, &EncounterManager::robotJudgeTraitAnim,
          &EncounterManager::medicJudgeTraitAnim, &EncounterManager::techJudgeTraitAnim})
        if (const auto& object = this->*animation; object && object->activeSelf()) object->SetActive(false);
}

// Leaves isTraitAnimOver false only when an animation is really running. Each way out without one
// sets it, and any new early return must do the same or TraitRoutine would never get past its
// wait.
void EncounterManager::ShowTraitAnimation(const BaseCard& trait, CharacterCardType type) {
    if (type == CharacterCardType::None) {
        DebugError("Missing Character card type for this trait! The id is: " + to_string(trait.id));
        isTraitAnimOver = true;
        return;
    }
    const std::optional<TraitPresentation> presentation = PresentationOf(type);
    // A trait whose animation cannot play applies at once: waiting would hold its effect for ever, with
    // the bar already emptied.
    if (!presentation) {
        engine::Log::Warning("EncounterManager: trait " + to_string(trait.id) + " of character type " +
                             engine::EnumName(type) + " has no trait animation; it applies at once");
        isTraitAnimOver = true;
        return;
    }
    // Played before the animation object is checked, so a trait whose object is missing is still
    // heard.
    if (AudioManager* audio = AudioManager::Instance()) (audio->*presentation->sound)();
    engine::GameObject* object = (this->*presentation->animation).TryGet();
    // Switched on before CanAnimate is asked, because that requires the object to be active in the
    // hierarchy. One under an inactive parent still fails and is switched off again.
    if (object) object->SetActive(true);
    if (!object || !CanAnimate(*object)) {
        engine::Log::Warning("EncounterManager: the animation of trait " + to_string(trait.id) +
                             " is missing or cannot play; the trait applies at once");
        if (object) object->SetActive(false);
        isTraitAnimOver = true;
    }
}

engine::Routine EncounterManager::TraitRoutine(std::shared_ptr<BaseCard> trait) {
    // Cleared before ShowTraitAnimation, which may set it straight away; clearing it afterwards
    // would lose that signal and hold the routine for ever.
    isTraitAnimOver = false;
    const std::shared_ptr<CardLevel> level = trait ? trait->CurrentLevelRow() : nullptr;
    // A level exists only when there is a trait, so this test also covers the uses of the card
    // further down.
    if (!level || !level->mainEffect) {
        engine::Log::Error("EncounterManager.TraitRoutine: " +
                           (trait ? "trait " + to_string(trait->id) + " has no level row"
                                  : std::string("no trait card was given")) +
                           "; nothing is applied");
        isTraitAnimOver = true;
        co_return;
    }
    FightMessages::Say("Korvan calls on " + trait->cardName + ".");
    ShowTraitAnimation(*trait, level->mainEffect->characterCardType);
    while (!isTraitAnimOver) co_await engine::EndOfFrame{};

    // The trait's move is never queued: its effect applies here and now.
    auto move = std::make_shared<Move>();
    move->areaOfEffect = trait->areaOfEffect;
    move->effectType = trait->effectType;
    move->missChance = 0;
    move->moveCount = 0;
    // Shares the card level's own effect without copying it. WeakenMove searches only the queue,
    // so it cannot reach this move and change the card.
    move->moveEffect = level->mainEffect;
    move->originPlayer = engine::Ref<PlayerCharacterManager>(PlayerCharacterManager::Instance());
    move->secondaryEffects = level->secondaryEffects;
    ApplyTrait(*trait, *level, move);
}

// Chooses by the main effect's type. The level's secondary effects are applied from here only for
// the two damage types; elsewhere they at most travel along on the move.
void EncounterManager::ApplyTrait(const BaseCard& trait, const CardLevel& level, const MovePtr& move) {
    using E = CardEffect::EffectType;
    const CardEffect& effect = *level.mainEffect;
    switch (effect.effectType) {
        case E::Armour:
        case E::Health:
            if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance())
                hero->TriggerCardEffect(move);
            break;
        case E::Damage:
        case E::ArmourPiercing: {
            const bool all = trait.areaOfEffect == AreaOfEffect::All;
            const bool nonSubdued = trait.areaOfEffect == AreaOfEffect::AllNonSubdued;
            if (all || nonSubdued) {
                // A copy: a hit may change the list.
                const auto perps = generatedPerps;
                for (const auto& ref : perps) {
                    PerpManager* perp = ref.TryGet();
                    // All takes in perps that are subdued or knocked out, while AllNonSubdued
                    // passes over both.
                    if (!perp || (nonSubdued && (perp->isSubdued || perp->isKnockedOut))) continue;
                    perp->EffectedByCard(move);
                    if (perp->perpCreator) perp->perpCreator->TriggerPerpRecoil(*perp);
                }
            } else {
                DebugError("Area of effect not set up for trait useage, from card id: " +
                           to_string(trait.id));
            }
            ApplyTraitSecondaryEffects(level);
            break;
        }
        case E::Daze: {
            const auto perps = generatedPerps;
            for (const auto& ref : perps) {
                PerpManager* perp = ref.TryGet();
                if (!perp || perp->isDead || perp->isSubdued || perp->isCivilian) continue;
                // A perp whose move stands at 1, dazed for 2, shows 3 on its plate; one with
                // nothing queued shows 0.
                const int count = IncreaseMoveCount(perp, effect.effectValue);
                if (perp->nameplate) perp->nameplate->ShowMoveCount(to_string(count));
            }
            break;
        }
        case E::Courage:
            // The sign is turned because the card states the courage to take away: a value of 20
            // is passed on as a change of -20.
            CourageChangeEvent::CourageHasChanged(-effect.effectValue, move, trait.areaOfEffect, true);
            break;
        case E::Dodge:
        case E::Special:
            DebugError("No code set up to handle trait using the card effect: " +
                       engine::EnumName(effect.effectType));
            break;
        // Accepted without effect or message, unlike Dodge and Special, which log an error.
        case E::PsiDamage:
        case E::CharacterCard:
            break;
    }
}

// Without a hero or nameplate the entries that live on the plate are passed over, but the deck's
// damage increase still applies. An unknown type is logged and does not stop the entries after it.
void EncounterManager::ApplyTraitSecondaryEffects(const CardLevel& level) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    NameplateManager* plate = hero ? hero->nameplate.TryGet() : nullptr;
    for (const SecondaryEffects& entry : level.secondaryEffects) {
        switch (entry.secondaryEffectType) {
            case SecondaryEffectType::DamageReduction:
                if (plate) plate->AddDamageReductionSecondaryEffect(entry);
                break;
            case SecondaryEffectType::AttackDamageIncrease:
                // For this type damageOverTime carries a percentage: 25 reaches the deck as 0.25.
                if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
                    decks->IncreaseCardDamage(static_cast<float>(entry.damageOverTime) / 100.0f);
                if (plate) plate->AddKorvanIncreaseDamageEffect(entry);
                break;
            case SecondaryEffectType::PsiDamageReduction:
                if (plate) plate->AddPsiDamageReductionSecondaryEffect(entry);
                break;
            default:
                DebugLog("Trait secondary effect not implemented yet.");
                break;
        }
    }
}

}  // namespace game
