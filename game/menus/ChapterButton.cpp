/*
 * Fills one chapter entry of the city map for one difficulty and passes its presses on to the map.
 * Initialise stores the chapter and difficulty that ShowLockState needs to choose between the
 * locked and unlocked look, and OnEnable repeats that choice whenever the entry is shown again.
 * The double-rewards advert reports back to AdWatchedSuccessfully, which marks the results and
 * then starts the chapter through the play button.
 */
#include "game/menus/ChapterButton.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/menus/ChapterDifficulty.h"
#include "game/menus/TarvosMap.h"
#include "game/presentation/AudioManager.h"
#include "game/results/ResultHandler.h"
#include "game/services/FyberInitialization.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void ChapterButton::Initialise(bool isChapterButton, TarvosMap* map, std::shared_ptr<BaseEncounter> encounter,
                               int difficulty) {
    // Exactly one flag is set for 0, 1 or 2; any other value leaves all three as they were.
    if (difficulty >= 0 && difficulty <= 2) {
        playingOnEasy = difficulty == 0;
        playingOnMedium = difficulty == 1;
        playingOnHard = difficulty == 2;
    }
    isChapter = isChapterButton;
    // An entry that is not a chapter keeps only its difficulty flags and gets no listeners.
    if (!isChapter) return;
    if (!encounter) {
        engine::Log::Error("ChapterButton: an entry was made without a chapter; it stays empty");
        return;
    }
    tarvosMap = map;
    chapterEncounter = std::move(encounter);
    if (titleText) titleText->SetText(chapterEncounter->scenario.chapterName);

    // The icons tell the kinds of reward, the same on every difficulty: the Easy record's.
    const EncounterRewards& easy = chapterEncounter->encounterRewards;
    SetActive(xpReward, easy.xp);
    SetActive(clueCardReward, easy.clueCards);
    SetActive(creditsReward, easy.credits);
    SetActive(actionCardReward, easy.actionCards);
    SetActive(eaglesReward, easy.eagles);

    // Through the map that is loaded when pressed, with the record and difficulty of this entry.
    auto pressed = [this, difficulty](bool play) {
        TarvosMap* current = TarvosMap::Instance();
        if (!current) {
            engine::Log::Warning("ChapterButton: no city map is showing; the press on chapter " +
                                 std::to_string(chapterEncounter->id) + " is ignored");
            return;
        }
        if (play)
            current->OpenScenario(chapterEncounter, difficulty);
        else
            current->OpenStarInfo(chapterEncounter, difficulty);
    };
    // The listeners hold a copy of the difficulty but reach the chapter through this entry, so the
    // entry must still exist when a press arrives.
    if (playButton) playButton->onClick.AddListener([pressed] { pressed(true); });
    if (starInfoButton) starInfoButton->onClick.AddListener([pressed] { pressed(false); });

    // An OnEnable that ran before the chapter was stored changed nothing, so the state is shown
    // here.
    ShowLockState();

    // While the stored value is 0, a chapter not yet completed glows to draw the press, and a
    // completed one is covered by the tutorial lock.
    if (engine::Preferences::GetInt("Tutorial") == 0) {
        if (!chapterEncounter->scenario.hasCompleted) {
            SetActive(playButtonGlowObj, true);
        } else {
            SetActive(tutorialLockObj, true);
            SetActive(playButtonGlowObj, false);
        }
    }
}

int ChapterButton::EntryDifficulty() const {
    if (playingOnEasy) return 0;
    if (playingOnMedium) return 1;
    if (playingOnHard) return 2;
    // No flag is set; ShowLockState takes this as nothing to show.
    return -1;
}

void ChapterButton::ShowLockState() {
    const int difficulty = EntryDifficulty();
    if (!chapterEncounter || difficulty < 0) return;
    if (IsPurchasedOn(*chapterEncounter, difficulty)) {
        SetActive(unlockedObject, true);
        SetActive(lockedObject, false);
        const EncounterRewards& rewards = *RewardsOn(*chapterEncounter, difficulty);
        // Stars are only switched on here; one that is not earned keeps the state it had.
        if (rewards.firstRewardAchieved) SetActive(firstStar, true);
        if (rewards.secondRewardAchieved) SetActive(secondStar, true);
        if (rewards.thirdRewardAchieved) SetActive(thirdStar, true);
    } else {
        SetActive(unlockedObject, false);
        SetActive(lockedObject, true);
    }
}

void ChapterButton::DoubleRewardsAd() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    FyberInitialization* ads = FyberInitialization::Instance();
    if (!ads) {
        engine::Log::Error("ChapterButton: no advert service; the double rewards cannot be offered");
        return;
    }
    ads->SetupAndPlayAd(AdRequestLocation::DoubleRewards, this, nullptr, nullptr, nullptr);
}

void ChapterButton::AdWatchedSuccessfully() {
    engine::Log::Error("Ad watched successfully");
    // Set before the play button is invoked below, so that the mark is in place when the scenario
    // opens.
    if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = true;
    if (Player* player = Player::Instance()) player->SetInterstitialStartTime(GameTimeManager::GetEpochTime());
    // Runs the same listener as a real press, so the chapter opens on this entry's difficulty.
    if (playButton) playButton->onClick.Invoke();
    ServiceEvents::Send(ServiceEvents::Pair::VarnelDoubleCreditsAdvert);
}

void ChapterButton::OnEnable() {
    ShowLockState();
}

}  // namespace game
