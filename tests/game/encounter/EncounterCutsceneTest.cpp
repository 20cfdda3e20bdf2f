// A chapter's cutscenes: pages built one piece at a time, paged, skipped; the narration panel; the
// way into each fight and the closing of the chapter with its unlocks and named-story counters.
#include <gtest/gtest.h>

#include "game/encounter/EncounterDatabase.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;
using encountertest::StoryPerp;
using encountertest::TestChapter;

namespace {

std::string TopLeft(const EncounterWorld& w) {
    return w.encounter->scenarioChapterNarrationTopLeft[0]->text;
}

// A stage of three pages: the first frame builds page 0; previous from page 1 builds page 0 again and
// hides the previous-page button; the third next ends the cutscene; skip ends it from any page.
TEST(EncounterCutscene, PagesAreBuiltOnTheirFrameAndPagedBothWays) {
    {
        EncounterWorld w;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 3));
        w.Arrive(chapter);
        EXPECT_EQ(TopLeft(w), "Stage 0 page 0");
        EXPECT_TRUE(w.encounter->hasGeneratedNarrative);
        w.encounter->UpdateCutsceneIndex(true);
        EXPECT_FALSE(w.encounter->hasGeneratedNarrative);
        EXPECT_TRUE(Active(w.encounter->cutsceneBackButton));
        w.engine->RunFrame();
        EXPECT_EQ(TopLeft(w), "Stage 0 page 1");
        w.encounter->UpdateCutsceneIndex(false);
        w.engine->RunFrame();
        EXPECT_EQ(TopLeft(w), "Stage 0 page 0");
        EXPECT_FALSE(w.encounter->cutsceneBackButton->activeSelf());
        for (int i = 0; i < 3; ++i) w.encounter->UpdateCutsceneIndex(true);
        w.engine->RunFrame();
        EXPECT_FALSE(Active(w.encounter->scenarioChapterUI));
        EXPECT_TRUE(Active(w.encounter->backButton));
        EXPECT_EQ(w.encounter->chapterCutsceneIndex, 0);
    }
    EncounterWorld skip;
    skip.Arrive(skip.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 3)));
    skip.encounter->SkipCutscene();
    skip.engine->RunFrame();
    EXPECT_FALSE(Active(skip.encounter->scenarioChapterUI));
}

// A stage without pages goes straight into its fight, without the cutscene music; a chapter of two
// fights is "Chapter 1 / 2" and then "Chapter 2 / 2".
TEST(EncounterCutscene, AStageWithoutPagesGoesStraightIntoItsFight) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}, {StoryPerp(1, 30)}}, 0));
    w.Start(chapter);
    ASSERT_TRUE(w.LoadingDone());
    w.Recorder().Clear();
    w.loading->ContinueButtonPressed();
    w.engine->RunFrame();
    EXPECT_FALSE(Active(w.encounter->scenarioChapterUI));
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Chapter 1 / 2");
    EXPECT_TRUE(Active(w.encounter->onScreenWaveText));
    EXPECT_TRUE(Active(w.encounter->turnCounterText));
    w.ArrestAll();
    w.encounter->OnContinueButtonPressed();
    w.engine->RunFrames(3);
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Chapter 2 / 2");
}

// The narration panel: a first line at the top right fills the top-right labels and leaves the top-left
// ones empty and hidden; a page without lines keeps what was shown; the middle shows the last line of
// its page with its speaker.
TEST(EncounterCutscene, TheNarrationFillsThePanelOfItsFirstLine) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 3));
    auto& pages = chapter->stages[0].cutscene;
    pages[0].dialogue.narration = {{"Right one", NarrationPosition::TopRight, ""},
                                   {"Right two", NarrationPosition::TopLeft, ""}};
    pages[1].dialogue.narration.clear();
    pages[2].dialogue.narration = {{"A", NarrationPosition::Middle, "First"},
                                   {"B", NarrationPosition::Middle, "Second"}};
    w.Arrive(chapter);
    const Encounter& e = *w.encounter;
    EXPECT_EQ(e.scenarioChapterNarrationTopRight[0]->text, "Right one");
    EXPECT_EQ(e.scenarioChapterNarrationTopRight[1]->text, "Right two");
    EXPECT_TRUE(Active(e.scenarioChapterNarrationTopRight[1]));
    for (const auto& label : e.scenarioChapterNarrationTopLeft) {
        EXPECT_EQ(label->text, "");
        EXPECT_FALSE(label->gameObject()->activeSelf());
    }
    w.encounter->UpdateCutsceneIndex(true);
    w.engine->RunFrame();
    EXPECT_EQ(e.scenarioChapterNarrationTopRight[0]->text, "Right one");
    w.encounter->UpdateCutsceneIndex(true);
    w.engine->RunFrame();
    EXPECT_EQ(e.scenarioChapterNarrationMiddle->text, "B");
    EXPECT_EQ(e.scenarioChapterNarrationName->text, "Second");
    EXPECT_TRUE(Active(e.scenarioChapterNarrationMiddle));
    EXPECT_FALSE(Active(e.scenarioChapterNarrationTopRight[0]));
}

// A perp page with a free-standing character shows a copy of it at its place and leaves the hero's
// model where it was; paging on takes the copy away.
TEST(EncounterCutscene, AFreeStandingCharacterComesAndGoesWithItsPage) {
    EncounterWorld w;
    auto* model = GameObject::Create("KorvanModel");
    model->transform()->localPosition = {5, 0, 0};
    w.hero->korvanModel = Ref<GameObject>(model);
    auto* sprite = GameObject::Create("Grallok");
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 2));
    Cutscene& page = chapter->stages[0].cutscene[0];
    page.characterFocus = CharacterFocus::Perp;
    page.isOtherSprite = true;
    page.otherCharacterTemplate = Ref<GameObject>(sprite);
    page.otherCharacterPosition = {1, 2, 3};
    page.korvanFocus.korvanPosition = {9, 9, 9};
    w.Arrive(chapter);
    ASSERT_TRUE(w.encounter->otherCharacter);
    EXPECT_NE(w.encounter->otherCharacter.Get(), sprite);
    EXPECT_EQ(w.encounter->otherCharacter->transform()->localPosition.z, 3);
    EXPECT_EQ(model->transform()->localPosition.x, 5);
    EXPECT_TRUE(w.manager->generatedCharacters.empty());
    w.encounter->UpdateCutsceneIndex(true);
    w.engine->RunFrame();
    EXPECT_FALSE(w.encounter->otherCharacter);
    EXPECT_EQ(model->transform()->localPosition.x, 0);  // the hero page places him
}

// The closing opens the next chapter on the played difficulty and raises a named story's counter of
// that difficulty to the chapter's number, never lowers it; a title differing in case counts nothing.
TEST(EncounterCutscene, TheClosingUnlocksAndCountsTheNamedStories) {
    struct Case {
        std::string story;
        int counterBefore, counterAfter;
    } cases[] = {{"ZEPHRIN", 2, 3}, {"ZEPHRIN", 5, 5}, {"Zephrin", 2, 2}};
    for (const Case& c : cases) {
        EncounterWorld w;
        auto next = w.Add(TestChapter(901, {{StoryPerp(0, 30)}}));
        next->isStoryUnlockedMedium = false;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 0));
        chapter->scenario.scenarioName = c.story;
        chapter->scenario.chapterNumber = 3;
        chapter->scenario.unlockEncounterID = 901;
        w.player->completeZephrinMedium = c.counterBefore;
        w.Arrive(chapter, 1);
        w.ArrestAll();
        w.encounter->OnContinueButtonPressed();
        w.engine->RunFrame();
        EXPECT_TRUE(next->isStoryUnlockedMedium) << c.story;
        EXPECT_FALSE(next->isStoryUnlockedHard);
        EXPECT_EQ(w.player->completeZephrinMedium, c.counterAfter) << c.story;
        EXPECT_TRUE(chapter->scenario.hasCompleted);
    }
}

}  // namespace
