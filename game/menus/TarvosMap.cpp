/*
 * Runs the city map: the story and chapter lists, the start of a chapter, and the patrol board of
 * code alerts. SetupScenarios sorts the encounter records, groups them into story links that share
 * their chapter lists, and builds the entries again from nothing. A pressed chapter goes through
 * OpenScenario to StartScenario, which hands it to the encounter and hides the map. The patrol
 * board draws code alerts that pass the unlock and table checks, and a pressed one goes through
 * StartCodeAlert and is then replaced. Both starts look for the encounter before they hide
 * anything, so a failed start leaves the screen usable.
 */
#include "game/menus/TarvosMap.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DebugManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/PerpDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/core/Player.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/encounter/CodeAlertTimer.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/ChapterButton.h"
#include "game/menus/ChapterDifficulty.h"
#include "game/menus/ChapterStarInfo.h"
#include "game/menus/FirstTimePatrolScreen.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/PostTutorialManager.h"
#include "game/menus/StoryButton.h"
#include "game/presentation/EnvironmentDatabase.h"
#include "game/presentation/ModelManager.h"

namespace game {

namespace {
// Unassigned objects are skipped, so callers can switch optional parts of the screen without
// checking them first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& object : objects)
        if (object) engine::Destroy(object.Get());
    objects.clear();
}

float HeightOf(const engine::GameObject& entry) {
    auto* rect = entry.GetComponent<engine::RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

// The link starts with an empty chapter list of its own; the caller must add the record, because
// CreateStoryHeader reads the last chapter of each link.
StoryChapterLinks LinkFor(const BaseEncounter& record) {
    StoryChapterLinks link;
    link.storyName = record.scenario.scenarioName;
    link.storyDescription = record.scenario.scenarioDescription;
    link.isStoryUnlockedEasy = record.isStoryUnlockedEasy;
    link.isStoryUnlockedMedium = record.isStoryUnlockedMedium;
    link.isStoryUnlockedHard = record.isStoryUnlockedHard;
    link.unlockDescription = record.unlockDescription;
    link.difficulty = record.difficulty;
    link.artwork = record.artwork;
    return link;
}

// Whether a story's chapters are laid out on a difficulty's list.
bool LaidOutOn(const StoryChapterLinks& link, int difficulty) {
    // Easy asks whether the story is open, while Medium and Hard ask only whether the story has
    // that difficulty. A story that is still closed on Hard can therefore show its Hard chapters.
    switch (difficulty) {
        case 0:
            return link.isStoryUnlockedEasy;
        case 1:
            return link.difficulty.medium;
        case 2:
            return link.difficulty.hard;
        default:
            return false;
    }
}

const char* DifficultyName(int difficulty) {
    switch (difficulty) {
        case 0:
            return "Easy";
        case 1:
            return "Medium";
        case 2:
            return "Hard";
        default:
            // StartScenario leaves the encounter's difficulty flags alone for a value outside 0 to
            // 2, so the log says that the earlier choice still holds.
            return "the previous difficulty";
    }
}

bool IsUpper(char c) {
    // The cast is needed because isupper is undefined for negative values other than EOF, which a
    // plain char can hold for bytes above 127.
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Turns a reward option's enum name into the goal shown for a star. With number 50, "Finish With
// More Than XHealth And Armour" becomes "Finish With More Than 50% Health And Armour"; with number
// 5, "XMoves" becomes "5 Turns". A name with neither pattern comes back with just its spaces
// added, and the first star has no number to fill in.
std::string StarGoalText(EncounterRewardOption option, int number, bool isFirst) {
    // Acronym splitting must stay off here: it would part the X from the word after it, giving "X
    // Moves", and neither pattern below would match.
    std::string text = TarvosMap::AddSpacesToSentence(engine::EnumName(option), false);
    if (isFirst) return text;
    if (text == "Finish With More Than XHealth And Armour")
        return ReplaceAll(text, "X", std::to_string(number) + "% ");
    return ReplaceAll(text, "XMoves", std::to_string(number) + " Turns");
}
}  // namespace

// Rebuilds the story list from the current unlock state. OnEnable and ChangeDifficulty both come
// through here, so links or entries held from before the call are no longer valid after it.
void TarvosMap::SetupScenarios() {
    storyChapterLinkList.clear();
    scenarios.clear();
    orsinax.clear();
    // These counters and the flag add up over the whole build and set the scroll position at its
    // end, so they must start from zero for each build.
    storyCountBeforeUnlocked = 0;
    chapterCountBeforeUnlocked = 0;
    foundUnlocked = false;
    DestroyAll(storyObjects);
    DestroyAll(chapterObjects);
    EncounterDatabase* encounters = EncounterDatabase::Instance();
    if (!encounters) {
        engine::Log::Error("TarvosMap: no EncounterDatabase is loaded; the story list stays empty");
        // With no links this makes no entries but still puts the scroll position back to the top.
        CreateScenarioButtons(scenarioDifficulty);
        return;
    }
    scenarios = encounters->GetEncountersByType(EncounterType::Scenario);
    // Grouping depends on this order, which decides the first listed story and the order of
    // chapters within a story. The stable sort keeps records with equal displayOrder in the order
    // the database gave them.
    std::stable_sort(scenarios.begin(), scenarios.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    GroupScenarios();
    orsinax = encounters->GetEncountersByType(EncounterType::Orsinax);
    CreateScenarioButtons(scenarioDifficulty);
}

// A story is listed from its first chapter open on Easy, or earlier as the locked story that the final
// chapter of the story before it names; later chapters with its name join it, open or not.
void TarvosMap::GroupScenarios() {
    for (const auto& s : scenarios) {
        const Scenario& story = s->scenario;
        if (storyChapterLinkList.empty()) {
            // Records before the first one open on Easy are passed over and are not added later,
            // even when a listed story has the same name.
            if (!s->isStoryUnlockedEasy) continue;
            // The first listed record may itself be a final chapter. Here the next story is named
            // only once that chapter is completed, and only if it is a different story.
            if (story.unlockEncounterID != 0 && story.isFinalChapter && story.hasCompleted)
                AddLockedLinkFor(story.unlockEncounterID, *s, true);
            storyChapterLinkList.push_back(LinkFor(*s));
            storyChapterLinkList.back().chapters->push_back(s);
            continue;
        }
        bool found = false;
        // By index and with the size read afresh: a locked story added here takes part in the scan.
        for (size_t i = 0; i < storyChapterLinkList.size(); ++i) {
            if (storyChapterLinkList[i].storyName != story.scenarioName) continue;
            found = true;
            // This refers to the shared chapter list and not to the link, so it stays valid when
            // AddLockedLinkFor grows the link vector and moves its elements.
            auto& chapters = *storyChapterLinkList[i].chapters;
            // A locked story already holds the chapter it was made from. When the scan reaches
            // that chapter's own record, this test keeps it from being listed twice.
            if (std::find(chapters.begin(), chapters.end(), s) != chapters.end()) continue;
            chapters.push_back(s);
            if (story.isFinalChapter && storyChapterLinkList[i].isStoryUnlockedEasy &&
                story.unlockEncounterID != 0)
                AddLockedLinkFor(story.unlockEncounterID, *s, false);
        }
        // A name not yet listed needs a chapter open on Easy to start a story; otherwise the
        // record is dropped.
        if (!found && s->isStoryUnlockedEasy) {
            storyChapterLinkList.push_back(LinkFor(*s));
            storyChapterLinkList.back().chapters->push_back(s);
        }
    }
}

// The next story's header, locked, made while its predecessor's final chapter is grouped.
void TarvosMap::AddLockedLinkFor(int unlockEncounterID, const BaseEncounter& from, bool onlyForAnotherStory) {
    EncounterDatabase* encounters = EncounterDatabase::Instance();
    auto next = encounters ? encounters->FindByID(unlockEncounterID) : nullptr;
    if (!next) {
        engine::Log::Error("TarvosMap: chapter " + std::to_string(from.id) + " opens chapter " +
                           std::to_string(unlockEncounterID) +
                           ", which is not in the encounter table; no locked story is listed for it");
        return;
    }
    // A next chapter that is already open on Easy gets its story from its own record in
    // GroupScenarios, so a locked header would be a second entry for it.
    if (next->isStoryUnlockedEasy) return;
    if (onlyForAnotherStory && next->scenario.scenarioName == from.scenario.scenarioName) return;
    StoryChapterLinks link = LinkFor(*next);
    link.isStoryUnlockedEasy = false;
    // Medium and Hard are taken from the chapter that leads here, not from the next story's own
    // record.
    link.isStoryUnlockedMedium = from.isStoryUnlockedMedium;
    link.isStoryUnlockedHard = from.isStoryUnlockedHard;
    link.chapters->push_back(next);
    storyChapterLinkList.push_back(std::move(link));
}

// Goes from the last story to the first, so the newest stories are made first, then scrolls past
// the entries that come before the first open chapter. The two counts and heights are filled in by
// CreateStoryList and CreateStoryHeader along the way, so the position can be worked out only
// after the loop.
void TarvosMap::CreateScenarioButtons(int difficulty) {
    for (int i = static_cast<int>(storyChapterLinkList.size()) - 1; i >= 0; --i) {
        switch (difficulty) {
            case 0:
                CreateEasyStoryList(i);
                break;
            case 1:
                CreateMediumStoryList(i);
                break;
            case 2:
                CreateHardStoryList(i);
                break;
            default:
                break;
        }
    }
    if (!storyScrollViewContent) return;
    // With 1 story header of height 200 and 2 chapters of height 100 before the first open one, y
    // is 200 + 100 plus three times kEntrySpacing. With nothing counted, the chapter term is
    // negative and the result is held at 0.
    const float y = std::max(0.0f, static_cast<float>(storyCountBeforeUnlocked) * storyHeight +
                                       static_cast<float>(chapterCountBeforeUnlocked - 1) * chapterHeight +
                                       static_cast<float>(kEntrySpacing * (storyCountBeforeUnlocked +
                                                                           chapterCountBeforeUnlocked)));
    storyScrollViewContent->localPosition = {0, y, 0};
}

// Makes one chapter button for either list. It returns null when the prefab is missing, and
// callers take that as a reason to stop, since the next chapter would fail in the same way.
engine::GameObject* TarvosMap::CreateChapterEntry(engine::Transform* parent, const StoryChapterLinks& link,
                                                  const std::shared_ptr<BaseEncounter>& chapter,
                                                  int difficulty) {
    if (!chapterButtonPrefab) {
        engine::Log::Error("TarvosMap: no chapterButtonPrefab assigned; chapter entries are not made");
        return nullptr;
    }
    engine::GameObject* entry = engine::Instantiate(chapterButtonPrefab.Get(), parent);
    if (storyNameText) storyNameText->SetText(link.storyName);
    // The name text and badges are shared by the whole screen, not owned by the entry. All badges
    // go off here, so OpenScenarioChapters has to switch its own badge on after this call.
    for (auto& badge : storyDifficulty) SetActive(badge, false);
    if (auto* button = entry->GetComponent<ChapterButton>())
        button->Initialise(true, this, chapter, difficulty);
    else
        engine::Log::Error("TarvosMap: the chapterButtonPrefab has no ChapterButton");
    return entry;
}

// Adds one story to the list: its chapters from last to first, then its header. The index must be
// valid for storyChapterLinkList. A story that is not laid out on this difficulty gets a header
// alone.
void TarvosMap::CreateStoryList(int index, int difficulty) {
    if (!storyScrollViewContent) {
        engine::Log::Error("TarvosMap: no storyScrollViewContent assigned; the story list is not built");
        return;
    }
    const StoryChapterLinks& link = storyChapterLinkList[static_cast<size_t>(index)];
    if (LaidOutOn(link, difficulty)) {
        const engine::Color tint = difficulty == 0   ? easyChapterColour
                                   : difficulty == 1 ? mediumChapterColour
                                                     : hardChapterColour;
        const auto& chapters = *link.chapters;
        for (auto c = chapters.rbegin(); c != chapters.rend(); ++c) {
            engine::GameObject* entry =
                CreateChapterEntry(storyScrollViewContent.Get(), link, *c, difficulty);
            if (!entry) break;
            // SetupScenarios destroys the old entries through this list, so an entry left out of
            // it would stay on screen after a rebuild.
            chapterObjects.emplace_back(entry);
            if (auto* image = entry->GetComponent<engine::Image>()) image->color = tint;
            chapterHeight = HeightOf(*entry);
            const bool open = IsUnlockedOn(**c, difficulty);
            // The flag stays set for the stories that follow, so counting ends at the first open
            // chapter of the whole list. If a story's chapters are made as closed, closed, open,
            // two are counted.
            if (open && !foundUnlocked) foundUnlocked = true;
            if (!open && !foundUnlocked) ++chapterCountBeforeUnlocked;
        }
    }
    CreateStoryHeader(link);
    // This comes after the story's own chapters, so the header of the story holding the first open
    // chapter is not counted, while a locked story made before it is.
    if (!foundUnlocked) ++storyCountBeforeUnlocked;
}

void TarvosMap::CreateStoryHeader(const StoryChapterLinks& link) {
    if (!storyButtonPrefab) {
        engine::Log::Error("TarvosMap: no storyButtonPrefab assigned; story headers are not made");
        return;
    }
    engine::GameObject* header = engine::Instantiate(storyButtonPrefab.Get(), storyScrollViewContent.Get());
    storyObjects.emplace_back(header);
    storyHeight = HeightOf(*header);
    // The search includes inactive children, so the component is found even if the prefab keeps
    // that part switched off.
    auto* story = header->GetComponentInChildren<StoryButton>(true);
    if (!story) {
        engine::Log::Error("TarvosMap: the storyButtonPrefab has no StoryButton");
        return;
    }
    if (story->titleText) story->titleText->SetText(link.storyName);
    if (story->storyDescriptionText) story->storyDescriptionText->SetText(link.storyDescription);
    if (story->artwork) story->artwork->SetSprite(link.artwork);
    // The last chapter decides which difficulty buttons are switched on. The list is not empty,
    // because GroupScenarios and AddLockedLinkFor add a chapter to each link they make. The
    // buttons are never switched off here, so without the difficulty they keep the prefab's state.
    const auto& last = link.chapters->back();
    if (last->difficulty.medium && story->mediumButton) story->mediumButton->gameObject()->SetActive(true);
    if (last->difficulty.hard && story->hardButton) story->hardButton->gameObject()->SetActive(true);
    SetActive(story->lockedObject, !link.isStoryUnlockedEasy);
    SetActive(story->unlockedObject, link.isStoryUnlockedEasy);
    if (!link.isStoryUnlockedEasy && story->completeStoryText)
        story->completeStoryText->SetText(link.unlockDescription);
}

// Fills the separate chapter list with one story, last chapter first. The index refers to the
// links of the latest SetupScenarios, and the difficulty is kept so that OnEnable can build the
// list again.
void TarvosMap::OpenScenarioChapters(int index, int difficulty) {
    storyDiffIndex = difficulty;
    if (!chapterScrollViewContent) {
        engine::Log::Error("TarvosMap: no chapterScrollViewContent assigned; the chapter list is not built");
        return;
    }
    // Chapter entries made here are not kept in chapterObjects, so the old ones are cleared by
    // walking the content's children.
    for (auto& child : chapterScrollViewContent->gameObject()->children()) engine::Destroy(child.get());
    chapterScrollViewContent->localPosition = {0, 0, 0};
    const StoryChapterLinks& link = storyChapterLinkList[static_cast<size_t>(index)];
    const auto& chapters = *link.chapters;
    for (auto c = chapters.rbegin(); c != chapters.rend(); ++c) {
        if (!CreateChapterEntry(chapterScrollViewContent.Get(), link, *c, difficulty)) break;
        // CreateChapterEntry has just switched off all badges, which is why this is repeated after
        // each entry. A difficulty without a badge shows none.
        if (difficulty >= 0 && difficulty < static_cast<int>(storyDifficulty.size()))
            SetActive(storyDifficulty[static_cast<size_t>(difficulty)], true);
    }
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance())
        menu->screenState = MainMenuCanvas::MainMenuScreenState::Chapter;
}

void TarvosMap::ChangeDifficulty(int difficultyChange) {
    // Choosing the current difficulty again keeps the list and its scroll position; a real change
    // rebuilds both.
    if (difficultyChange == scenarioDifficulty) return;
    scenarioDifficulty = difficultyChange;
    SetupScenarios();
}

// Hides the story views and the star button. The Orsinax list is not touched, so its state
// outlasts the map being disabled.
void TarvosMap::ResetStoryObjects() {
    SetActive(storyScrollView, false);
    SetActive(chapterScrollView, false);
    SetActive(scenarioInfo, false);
    SetActive(starInfoButtonObject, false);
}

void TarvosMap::OpenStoryMenu() {
    SetActive(storyScrollView, true);
    SetActive(chapterScrollView, false);
    SetActive(starInfoButtonObject, false);
}

void TarvosMap::OnEnable() {
    // The rebuild must come first, because the chapter list below is looked up in the links it
    // makes.
    SetupScenarios();
    if (!chapterScrollView || !chapterScrollView->activeInHierarchy() || !storyNameText) return;
    for (size_t i = 0; i < storyChapterLinkList.size(); ++i)
        if (storyChapterLinkList[i].storyName == storyNameText->text) {
            OpenScenarioChapters(static_cast<int>(i), storyDiffIndex);
            return;
        }
}

void TarvosMap::OnDisable() {
    ResetStoryObjects();
}

void TarvosMap::OpenScenario(std::shared_ptr<BaseEncounter> scenario, int difficulty) {
    if (!scenario) {
        engine::Log::Error("TarvosMap: a chapter entry without a chapter was pressed; nothing is started");
        return;
    }
    // The menu is hidden from the start of a chapter until the encounter hands back; a press that
    // comes in between (a second tap, an advert's late reward) must not start a second one.
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance();
        menu && menu->mainMenuCanvas && !menu->mainMenuCanvas->enabled()) {
        engine::Log::Warning("TarvosMap: chapter " + std::to_string(scenario->id) +
                             " was pressed while a chapter is starting; the press is ignored");
        return;
    }
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    SetActive(storyScrollView, false);
    SetActive(chapterScrollView, false);
    SetActive(orsinaxScrollView, false);
    SetActive(starInfoButtonObject, false);
    selectedScenario = scenario;
    // The first chapter opened after the tutorial ends the follow-up hints: the clue card hint is
    // hidden and the flag stored, so this block does not run again while the flag stays set.
    if (engine::Preferences::GetInt("Tutorial") == 1 && engine::Preferences::GetInt("PostTutorial") == 0) {
        if (PostTutorialManager* hints = PostTutorialManager::Instance()) SetActive(hints->clueCardsObj, false);
        engine::Preferences::SetInt("PostTutorial", 1);
    }
    StartScenario(difficulty);
}

// Hands the selected chapter to the encounter, on Easy, Medium or Hard for 0, 1 or 2. Callers must
// set selectedScenario first. OpenScenario and StartTutorialScenario both end here.
void TarvosMap::StartScenario(int difficulty) {
    if (!selectedScenario) {
        engine::Log::Error("TarvosMap: no chapter is selected; nothing is started");
        return;
    }
    // Without the encounter nothing would take the screen: the start ends before the map and the menu
    // are hidden, so the player keeps a screen to go back from.
    EncounterManager* manager = EncounterManager::Instance();
    Encounter* encounter = Encounter::instance.TryGet();
    // EncounterBegin goes to the manager's encounter when one is assigned, and otherwise to the
    // global instance. The flags and the chapter go to the global instance, so both must exist.
    Encounter* beginning = manager && manager->encounter ? manager->encounter.TryGet() : encounter;
    if (!encounter || !beginning) {
        engine::Log::Error("TarvosMap: there is no encounter; chapter " +
                           std::to_string(selectedScenario->id) + " is not started");
        return;
    }
    engine::Log::Info("TarvosMap: chapter " + std::to_string(selectedScenario->id) + " \"" +
                      selectedScenario->scenario.chapterName + "\" starts on " + DifficultyName(difficulty));
    beginning->EncounterBegin();
    if (ModelManager* models = ModelManager::Instance()) models->ChangeToLoadingPosition();
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance())
        hero->SetKorvanPose(KorvanPoses::SDRiding);
    CloseScenarioInfo();
    // Disabling the map runs OnDisable, which hides the story views. What is needed from the map's
    // own screen is therefore done before this line.
    gameObject()->SetActive(false);
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->HideMainMenuCanvas();
    encounter->isPlayingScenario = true;
    // Exactly one of the three flags is set for a known difficulty. Any other value leaves all
    // three as they were.
    if (difficulty >= 0 && difficulty <= 2) {
        encounter->playingOnEasy = difficulty == 0;
        encounter->playingOnMedium = difficulty == 1;
        encounter->playingOnHard = difficulty == 2;
    }
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance())
        loading->SetUpAndShowLoadingScreen(selectedScenario->scenario.scenarioDescriptionNarration,
                                           selectedScenario->scenario.scenarioDescription);
    else
        engine::Log::Error("TarvosMap: no LoadingScreenManager; the encounter scene is not loaded");
    // The chapter is handed over last, after the difficulty flags are set. This happens even when
    // there is no loading screen, which is only logged.
    encounter->ScenarioSelected(selectedScenario);
}

// Starts the tutorial's chapter on Easy without going through OpenScenario, so there is no select
// sound, no check for a chapter already starting and no change to the tutorial preferences.
void TarvosMap::StartTutorialScenario() {
    EncounterDatabase* database = EncounterDatabase::Instance();
    std::shared_ptr<BaseEncounter> first = database ? database->FindByID(kTutorialFirstChapter) : nullptr;
    if (!first) {
        engine::Log::Error("TarvosMap: the tutorial's first chapter " +
                           std::to_string(kTutorialFirstChapter) +
                           " is not in the encounter table; the tutorial is not started");
        return;
    }
    selectedScenario = first;
    StartScenario(0);
}

void TarvosMap::CloseScenarioInfo() {
    SetActive(scenarioInfo, false);
    SetActive(storyScrollView, false);
    SetActive(starInfoButtonObject, false);
    // A chapter of another type than Scenario leads back to the Orsinax list. For a story chapter,
    // or with none selected, the chapter list keeps the state it has.
    if (selectedScenario && selectedScenario->encounterType != EncounterType::Scenario) {
        SetActive(chapterScrollView, false);
        SetActive(orsinaxScrollView, true);
    } else {
        SetActive(orsinaxScrollView, false);
    }
}

void TarvosMap::OpenStarInfo(std::shared_ptr<BaseEncounter> encounter, int difficulty) {
    if (!encounter) return;
    SetActive(starInfoButtonObject, true);
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    ChapterStarInfo* info = chapterStarInfo.TryGet();
    if (info && info->title) info->title->SetText(encounter->scenario.chapterName);
    const EncounterRewards* rewards = RewardsOn(*encounter, difficulty);
    // Without rewards for this difficulty the title has already been set and the three goal texts
    // are left alone.
    if (!rewards || !info) return;
    if (info->star1) info->star1->SetText(StarGoalText(rewards->firstRewardOption, 0, true));
    if (info->star2)
        info->star2->SetText(StarGoalText(rewards->secondRewardOption, rewards->secondRewardNumber, false));
    if (info->star3)
        info->star3->SetText(StarGoalText(rewards->thirdRewardOption, rewards->thirdRewardNumber, false));
}

// Puts a space before each capital that follows something other than a capital or a space.
// "WonSDRide" becomes "Won SDRide"; with preserveAcronyms the last capital of a run also starts a
// word when a non-capital follows, giving "Won SD Ride". The first character is copied as it is.
std::string TarvosMap::AddSpacesToSentence(const std::string& text, bool preserveAcronyms) {
    if (text.empty()) return "";
    std::string out(1, text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (IsUpper(c)) {
            const char before = text[i - 1];
            const bool wordStart = before != ' ' && !IsUpper(before);
            const bool acronymEnd =
                preserveAcronyms && IsUpper(before) && i + 1 < text.size() && !IsUpper(text[i + 1]);
            if (wordStart || acronymEnd) out += ' ';
        }
        out += c;
    }
    return out;
}

}  // namespace game

// ---- The patrol board ------------------------------------------------------------------------------

namespace game {

namespace {

std::string Named(const CodeDetails& details) {
    return "TarvosMap: code alert \"" + details.offence + "\"";
}

// Picks a random entry. The list must not be empty, and the result refers into it, so the list has
// to outlive the use. Range leaves out its upper bound, so the size itself is not drawn.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void TarvosMap::Start() {
    // Each call draws on its own, so the same alert can appear twice. When nothing is eligible the
    // board has fewer buttons, or none.
    for (int i = 0; i < maxNumberOfCodeAlerts; ++i) CreateCodeAlertButton();
}

// Checks everything that an alert may later draw from, so that CreateCodeAlertButton can pick
// without checking again. All ids are tested, not just one, because the pick comes afterwards.
// Only the first thing found lacking is logged; once it is set, the later tests are skipped.
bool TarvosMap::CanBeOffered(const CodeDetails& details) {
    std::string lack;
    const EnvironmentDatabase* environments = EnvironmentDatabase::Instance();
    if (details.perpIdPools.empty())
        lack = "has no perps to draw";
    else if (details.possibleDecksToUse.empty())
        lack = "has no perp decks";
    else if (details.environmentIdentifiers.empty())
        lack = "has no environments";
    else if (details.criminals.empty())
        lack = "names no criminals";
    for (int id : details.perpIdPools)
        if (lack.empty() && !PerpDatabase::FindByID(id))
            lack = "draws perp " + std::to_string(id) + ", which is not in the perp tables";
    for (const DeckLevelHash& deck : details.possibleDecksToUse)
        if (lack.empty() && !PerpDeckDatabase::FindByID(deck.deckID))
            lack = "uses perp deck " + std::to_string(deck.deckID) + ", which is not in the deck tables";
    for (int id : details.environmentIdentifiers)
        if (lack.empty() && (!environments || !environments->FindByID(id)))
            lack = "is set in environment " + std::to_string(id) + ", which is not in the environment table";
    if (lack.empty()) return true;
    engine::Log::Error(Named(details) + " " + lack + "; it is not offered");
    return false;
}

// Collects copies of the alerts open to the player now. It runs again for each new button, so a
// level gained or a chapter opened counts from the next button on.
std::vector<CodeDetails> TarvosMap::EligibleCodeAlerts() const {
    std::vector<CodeDetails> eligible;
    const CodeDatabase* codes = CodeDatabase::Instance();
    if (!codes) {
        engine::Log::Error("TarvosMap: no CodeDatabase is loaded; the patrol board stays empty");
        return eligible;
    }
    const EncounterDatabase* encounters = EncounterDatabase::Instance();
    const Player* player = Player::Instance();
    // Without a player, level 1 is assumed, so alerts meant for beginners can still be offered.
    const int level = player ? player->level : 1;
    for (const auto& family : codes->baseCode) {
        if (!family) continue;
        for (const CodeDetails& details : family->code.codeDetails) {
            bool open = false;
            // An alert opens either by player level or with a chapter that is open on Easy. One
            // tied to a chapter the table lacks stays closed.
            if (details.unlockCodeAlertType != UnlockCodeAlertType::PlayerLevel) {
                const auto chapter = encounters ? encounters->FindByID(details.unlockAtVarnelID) : nullptr;
                if (!chapter)
                    engine::Log::Error(Named(details) + " opens with chapter " +
                                       std::to_string(details.unlockAtVarnelID) +
                                       ", which is not in the encounter table; it is not offered");
                open = chapter && chapter->isStoryUnlockedEasy;
            } else {
                open = level >= details.unlockAtPlayerLevel;
            }
            // The openness test comes first so that alerts still closed to the player are not
            // checked or logged.
            if (open && CanBeOffered(details)) eligible.push_back(details);
        }
    }
    return eligible;
}

// Returns null when there is no bonus. The roll runs from 0 to 99, and one above bonusRewardChance
// ends without a bonus.
std::shared_ptr<BonusRewards> TarvosMap::RollBonus() const {
    const int roll = engine::Random::Range(0, 100);
    if (static_cast<float>(roll) > bonusRewardChance) return nullptr;
    auto bonus = std::make_shared<BonusRewards>();
    // Draws 0 to 4, one value for each type in the switch below. A new type needs both a wider
    // bound here and a case of its own, or it would take the grenade range.
    bonus->bonusRewardType = static_cast<BonusRewardType>(engine::Random::Range(0, 5));
    const std::pair<int, int> range = [&]() -> std::pair<int, int> {
        switch (bonus->bonusRewardType) {
            case BonusRewardType::Credits:
                return {minBonusCredits, maxBonusCredits};
            case BonusRewardType::InterrogationCard:
                return {minBonusInterrogationCards, maxBonusInterrogationCards};
            case BonusRewardType::MediPack:
                return {minBonusMediPack, maxBonusMediPack};
            case BonusRewardType::ArmourPack:
                return {minBonusArmourPack, maxBonusArmourPack};
            case BonusRewardType::Grenades:
                break;
        }
        return {minBonusGrenades, maxBonusGrenades};
    }();
    // The added 1 makes the maximum reachable: for a range of 2 to 5, Range(2, 6) gives 2, 3, 4 or
    // 5.
    bonus->bonusRewardAmount = engine::Random::Range(range.first, range.second + 1);
    return bonus;
}

// Draws one eligible alert and builds its button. The drawn number of perps, environment and bonus
// go both to the panel and to the accept listener, so the alert that starts is the one shown. On a
// missing prefab or component nothing is added to the board.
void TarvosMap::CreateCodeAlertButton() {
    const std::vector<CodeDetails> eligible = EligibleCodeAlerts();
    if (eligible.empty()) return;
    const CodeDetails& details = AnyOf(eligible);
    const int perpCount = engine::Random::Range(details.minPerpAmount, details.maxPerpAmount);
    if (!codeAlertButtonPrefab || !codeAlertsTransform) {
        engine::Log::Error(
            "TarvosMap: no codeAlertButtonPrefab or codeAlertsTransform; no alert button is made");
        return;
    }
    engine::GameObject* button = engine::Instantiate(codeAlertButtonPrefab.Get(), codeAlertsTransform.Get());
    button->SetActive(true);
    auto* setup = button->GetComponent<CodeAlertSetup>();
    auto* timer = button->GetComponent<CodeAlertTimer>();
    if (!setup || !timer) {
        engine::Log::Error("TarvosMap: the codeAlertButtonPrefab lacks its CodeAlertSetup or CodeAlertTimer");
        // The button already sits on the board but is not in codeAlerts, so nothing else would
        // remove it.
        engine::Destroy(button);
        return;
    }
    setup->currentDetails = details;
    const int environmentId = AnyOf(details.environmentIdentifiers);
    const EnvironmentDatabase* environments = EnvironmentDatabase::Instance();
    const auto environment = environments ? environments->FindByID(environmentId) : nullptr;
    // The environment can be used without a null test because CanBeOffered has found all of the
    // alert's environment ids in the table.
    const auto& names = environment->environmentNames.names;
    const std::string place = names.empty() ? std::string() : AnyOf(names);
    // The description becomes part of the pattern, so it can place {1}, the place name, itself.
    // With 3 perps and the criminal "looter" the text begins "3 looters "; with 1 it begins "1
    // looter ".
    const std::string pattern =
        std::string("{0} ") + (perpCount > 1 ? "{2}s " : "{2} ") + details.codeAlertDescription;
    if (setup->descriptionText)
        setup->descriptionText->SetText(engine::Format(pattern, perpCount, place, AnyOf(details.criminals)));
    const std::shared_ptr<BonusRewards> bonus = RollBonus();
    if (bonus)
        setup->SetupBonusReward(*bonus);
    else
        setup->NoBonusReward();
    setup->SetDifficulty(details.difficulty, perpCount, details.maxPerpAmount);
    setup->InitialiseValues(perpCount, environmentId, bonus);
    setup->SetupPossibleRewards(details.xp, details.credits, details.clueCards, details.actionCards,
                                details.mediPack, details.armourPack);
    WireButtons(*setup, *button, perpCount, details, environmentId, bonus);
    // The timer is set up and the button listed before PlaceCodeAlerts, which sorts the listed
    // buttons by their timers.
    timer->SetUpTimer(this, button);
    codeAlerts.emplace_back(button);
    PlaceCodeAlerts();
    DebugLog("Code Alert: " + details.offence);
    DebugLog("Environment: " + std::to_string(environmentId));
}

void TarvosMap::WireButtons(CodeAlertSetup& setup, engine::GameObject& button, int perpCount,
                            const CodeDetails& details, int environmentId,
                            const std::shared_ptr<BonusRewards>& bonus) {
    // The listeners hold references that can be tested, since the panel, button or map may be gone
    // by the time of a press.
    const engine::Ref<CodeAlertSetup> panel(&setup);
    const engine::Ref<engine::GameObject> self(&button);
    const engine::Ref<TarvosMap> map(this);
    if (setup.watchAddButton)
        setup.watchAddButton->onClick.AddListener([panel] {
            if (CodeAlertSetup* p = panel.TryGet()) p->DoubleRewardsAd();
        });
    if (!setup.acceptButton) return;
    // The details are captured by value. The parameter refers into CreateCodeAlertButton's local
    // list, which is gone before the button can be pressed. The difficulty is instead read from
    // the panel at the press, or 0 if the panel no longer exists.
    setup.acceptButton->onClick.AddListener([panel, map, perpCount, details, environmentId, bonus] {
        const EncounterManager* manager = EncounterManager::Instance();
        if (Encounter* encounter = manager ? manager->encounter.TryGet() : nullptr)
            encounter->EncounterBegin();
        if (TarvosMap* m = map.TryGet())
            m->StartCodeAlert(perpCount, details, environmentId, 0, panel ? panel->codeAlertDifficulty : 0,
                              bonus);
    });
    // A second listener swaps the accepted alert for a new one, so the player does not come back
    // to a board still offering it.
    setup.acceptButton->onClick.AddListener([map, self] {
        if (TarvosMap* m = map.TryGet()) m->RecreateCodeAlertButton(self.Get(), 1);
    });
}

// Orders the buttons by time left, shortest first, and gives each the spawn point of its rank. All
// buttons are placed again, as one new button can shift the others.
void TarvosMap::PlaceCodeAlerts() {
    // Emptied references must go first, because the sort and the loop below use each button
    // without a test.
    std::erase_if(codeAlerts, [](const auto& b) { return !b; });
    const auto timeLeft = [](const engine::Ref<engine::GameObject>& b) {
        const auto* timer = b->GetComponent<CodeAlertTimer>();
        return timer ? timer->GetTimer() : 0.0f;
    };
    std::stable_sort(codeAlerts.begin(), codeAlerts.end(),
                     [&](const auto& a, const auto& b) { return timeLeft(a) < timeLeft(b); });
    for (size_t i = 0; i < codeAlerts.size(); ++i) {
        engine::Transform* t = codeAlerts[i]->transform();
        // Moving the buttons to the end one after another leaves the siblings in the sorted order.
        t->SetAsLastSibling();
        if (i < codeAlertSpawnPoints.size())
            t->localPosition = {codeAlertSpawnPoints[i].x, codeAlertSpawnPoints[i].y, 0};
        else
            engine::Log::Error("TarvosMap: no spawn point " + std::to_string(i) +
                               " for an alert button; it keeps its place");
    }
}

// Hides the map and hands the alert to the encounter. The details come by value so that they can
// be moved on at the end and do not depend on the button, which the accept press also replaces.
void TarvosMap::StartCodeAlert(int perpCount, CodeDetails codeDetails, int environmentId, int civCount,
                               int difficultyLevel, std::shared_ptr<BonusRewards> bonusReward) {
    Encounter* encounter = Encounter::instance.TryGet();
    if (!encounter) {
        engine::Log::Error("TarvosMap: no Encounter; code alert \"" + codeDetails.offence +
                           "\" is not started");
        return;
    }
    if (EncounterOutput* output = EncounterOutput::Instance()) output->ClearLogs();
    if (ModelManager* models = ModelManager::Instance()) models->ChangeToLoadingPosition();
    encounter->perpsSetForCodeAlert.clear();
    if (FirstTimePatrolScreen* hint = FirstTimePatrolScreen::Instance(); hint && FirstTimePatrolScreen::HintPending()) {
        // Starting a patrol counts as having seen the first-time hint, so this is stored before
        // the hint is hidden.
        engine::Preferences::SetInt("FirstTimePatrolMessage", 1);
        SetActive(hint->firstTimePatrolObj, false);
    }
    gameObject()->SetActive(false);
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->HideMainMenuCanvas();
    encounter->isPlayingScenario = false;
    const auto& lines = loadingStrings.accept.accepted;
    const std::string line = lines.empty() ? std::string() : AnyOf(lines);
    if (encounter->scenarioChapterNarrationName)
        encounter->scenarioChapterNarrationName->SetText("Judge Korvan");
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance())
        loading->SetUpAndShowLoadingScreen("", line);
    // This comes last because it moves the details and the bonus away; neither may be used after
    // it.
    encounter->SetupCodeAlert(perpCount, std::move(codeDetails), environmentId, civCount, difficultyLevel,
                              std::move(bonusReward));
}

// Replaces one button with a newly drawn alert. State 1 adds the select sound and state 2 the back
// sound; any other value plays just the sound of an alert appearing.
void TarvosMap::RecreateCodeAlertButton(engine::GameObject* codeAlert, int state) {
    // Until the tutorial is done no alert is replaced: the reminder is shown and the buttons are
    // hidden but kept.
    if (engine::Preferences::GetInt("Tutorial") != 1) {
        SetActive(finishTutorialObj, true);
        for (auto& button : codeAlerts) SetActive(button, false);
        return;
    }
    // The button leaves the list before it is destroyed, so that PlaceCodeAlerts, run for the new
    // button, does not place it again. A null button removes nothing live, and a new one is still
    // drawn.
    std::erase_if(codeAlerts, [codeAlert](const auto& b) { return !b || b.Get() == codeAlert; });
    if (codeAlert) engine::Destroy(codeAlert);
    CreateCodeAlertButton();
    if (state == 2)
        PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
    else if (state == 1)
        PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    PlayMenuSound(&AudioManager::PlayMainMenuMissionsAppear);
}

// Opens a panel only: the confirmation when at least one Eagle is held, otherwise the refusal.
// Payment waits for RefreshCodeAlertsConfirmation.
void TarvosMap::RefreshCodeAlerts() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    const Player* player = Player::Instance();
    if (!player || player->judgeJewels <= 0)
        SetActive(codeAlertRefreshFailed, true);
    else
        SetActive(codeAlertRefreshConfirmation, true);
}

void TarvosMap::RefreshCodeAlertsConfirmation() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    Player* player = Player::Instance();
    // The panel's yes can be pressed again after the Eagles are spent; the board is not rolled for free.
    if (!player || player->judgeJewels <= 0) {
        SetActive(codeAlertRefreshFailed, true);
        return;
    }
    // One refresh costs one Eagle, however many buttons are drawn. With 1 left the balance falls
    // to 0, and a second press gets the refusal above.
    --player->judgeJewels;
    DestroyAll(codeAlerts);
    for (int i = 0; i < maxNumberOfCodeAlerts; ++i) CreateCodeAlertButton();
}

void TarvosMap::PlayGeneralBackSfx() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
}

}  // namespace game
