/*
 * Loads the shipped data and checks that its tables agree with each other: chapters, fights,
 * rewards, code alerts and starting loadouts name perps, decks, cards and further chapters by id
 * or pointer. The fixture captures the log, marks the tutorial as done and loads the scene, in
 * that order, then fetches the databases. The tests walk the chapters, alerts or loadouts and
 * follow each reference into the table it belongs to. Scoped traces and the "where" texts carry
 * the name of the chapter, alert or list into the failure message, since the checks run deep
 * inside loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/PerpDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/hero/KorvanDeckManager.h"

using namespace engine;
using namespace game;

namespace {

// The shipped scene "Data", loaded as the game loads it.
struct EncounterContent : ::testing::Test {
    Engine e;
    // Built with the fixture, before SetUp loads the scene, so messages logged during the load
    // count as well. Three tests rely on this when they demand that no error was logged.
    LogCapture log;
    // Not owned by the fixture. SetUp fills these four and fails fatally on a null, which skips
    // the test body, so the tests use them unchecked.
    EncounterDatabase* encounters = nullptr;
    CodeDatabase* codes = nullptr;
    KorvanDeckManager* decks = nullptr;
    CardDatabase* cards = nullptr;

    void SetUp() override {
        RegisterEngineTypes();
        RegisterGameTypes();
        // The main tables, as every start after the tutorial has them.
        Preferences::OpenInMemory();
        // Has to be written before LoadScene, so that code reading the setting while the scene
        // loads finds 1.
        Preferences::SetInt("Tutorial", 1);
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        encounters = EncounterDatabase::Instance();
        codes = CodeDatabase::Instance();
        decks = KorvanDeckManager::Instance();
        cards = CardDatabase::Instance();
        ASSERT_NE(encounters, nullptr);
        ASSERT_NE(codes, nullptr);
        ASSERT_NE(decks, nullptr);
        ASSERT_NE(cards, nullptr);
    }

    void ExpectPerp(int globalId, PerpType type, const std::string& where) const {
        auto perp = PerpDatabase::FindByID(globalId);
        // The fatal check leaves only this helper, which protects the dereference below; the
        // calling test goes on with its next perp.
        ASSERT_NE(perp, nullptr) << where << ": perp " << globalId;
        // The body type picks the rig the record's look is drawn on.
        EXPECT_EQ(perp->perpType, type) << where << ": perp " << globalId;
    }
    static void ExpectDeck(int deckId, const std::string& where) {
        EXPECT_NE(PerpDeckDatabase::FindByID(deckId), nullptr) << where << ": deck " << deckId;
    }
};

TEST_F(EncounterContent, LoadsWithoutComplaintAndNamesEveryChapterOnce) {
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    std::set<int> ids;
    for (const auto& chapter : encounters->encounters) {
        ASSERT_NE(chapter, nullptr);
        // The set spans the whole table, so two chapters may not share an id even when they belong
        // to different stories.
        EXPECT_TRUE(ids.insert(chapter->id).second) << "chapter id " << chapter->id << " twice";
    }
    // Named elsewhere: 45 starts the tutorial, 6 and 7 open the shop mark and the patrols, 8 shows the
    // first clue-card hint, 44 is the tutorial chapter bought by hand.
    for (int named : {6, 7, 8, 44, 45}) EXPECT_TRUE(ids.count(named)) << "chapter " << named;
    EXPECT_TRUE(encounters->FindByID(45)->isStoryUnlockedEasy);
    EXPECT_TRUE(encounters->FindByID(6)->isStoryUnlockedEasy);
    // A price of 0 fails: these two chapters have to cost something to open.
    EXPECT_GT(encounters->FindByID(44)->scenario.varnelsRequired, 0);
    EXPECT_GT(encounters->FindByID(8)->scenario.varnelsRequired, 0);
}

TEST_F(EncounterContent, StoriesRunInChapterOrderAndChainIntoEachOther) {
    // Chapters form a story when their scenarioName is equal. A misspelt name therefore becomes a
    // story of its own and trips the numbering checks below.
    std::map<std::string, std::vector<std::shared_ptr<BaseEncounter>>> stories;
    for (const auto& chapter : encounters->encounters)
        stories[chapter->scenario.scenarioName].push_back(chapter);
    for (const char* named : {"ZEPHRIN", "UPGRADED", "VQZ"}) {
        // Fatal because stories[named] on a missing key would insert an empty story, and the loop
        // below calls front() on each one.
        ASSERT_TRUE(stories.count(named)) << named;
        EXPECT_GE(stories[named].size(), 3u) << named;
    }
    for (auto& [name, chapters] : stories) {
        SCOPED_TRACE(name);
        // The order of the table is not relied on; displayOrder alone decides which chapter counts
        // as first, next and last.
        std::sort(chapters.begin(), chapters.end(),
                  [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
        int finals = 0;
        for (size_t i = 0; i < chapters.size(); ++i) {
            const BaseEncounter& c = *chapters[i];
            SCOPED_TRACE(c.id);
            // Numbers run from 1 without a gap: after sorting, three chapters must carry 1, 2 and
            // 3.
            EXPECT_EQ(c.scenario.chapterNumber, static_cast<int>(i) + 1);
            EXPECT_EQ(c.encounterType, chapters.front()->encounterType);
            // Holds for the first chapter too, which names itself as the base of its story.
            EXPECT_EQ(c.scenario.baseStoryID, chapters.front()->id);
            // Adds 1 for a chapter marked final. Earlier chapters may not be marked, so the total
            // of 1 expected after the loop means that the last one is.
            finals += c.scenario.isFinalChapter;
            const int next = c.scenario.unlockEncounterID;
            // In a story with ids 10, 11 and 12, chapter 10 must unlock 11 and 11 must unlock 12.
            // Chapter 12 may unlock nothing, written as 0, or a chapter of another story; pointing
            // back into its own story fails.
            if (i + 1 < chapters.size()) {
                EXPECT_FALSE(c.scenario.isFinalChapter);
                EXPECT_EQ(next, chapters[i + 1]->id);
            } else if (next != 0) {
                ASSERT_NE(encounters->FindByID(next), nullptr) << "next story " << next;
                EXPECT_NE(encounters->FindByID(next)->scenario.scenarioName, name);
            }
        }
        EXPECT_EQ(finals, 1);
        // The first chapter is either open from the start or unlocked by some chapter in the
        // table. The search covers all stories, because the link into this one comes from the end
        // of another.
        EXPECT_TRUE(
            chapters.front()->isStoryUnlockedEasy ||
            std::any_of(encounters->encounters.begin(), encounters->encounters.end(),
                        [&](const auto& o) { return o->scenario.unlockEncounterID == chapters.front()->id; }))
            << "the story's first chapter can never open";
    }
}

TEST_F(EncounterContent, EveryChapterCanBeSetUpAndPaysWhatItAdvertises) {
    for (const auto& chapter : encounters->encounters) {
        const BaseEncounter& c = *chapter;
        const std::string where = "chapter " + std::to_string(c.id);
        SCOPED_TRACE(where);
        ASSERT_FALSE(c.scenario.chapters.empty());
        // One more stage than there are fights: a chapter with two fights needs three stages.
        // Adding a fight means adding a stage.
        EXPECT_EQ(c.stages.size(), c.scenario.chapters.size() + 1);
        // Both flags gather over all fights of the chapter and are read by the reward checks
        // further down, so the fights have to be walked first.
        bool hasBoss = false;
        bool hasClue = false;
        for (const Chapters& fight : c.scenario.chapters) {
            EXPECT_NE(fight.environmentID, 0);
            ASSERT_FALSE(fight.numberOfPerps.empty());
            // Together with the check above, a fight has one to four perps.
            EXPECT_LE(fight.numberOfPerps.size(), 4u) << "a story fight has no waves";
            for (const NumberOfPerps& p : fight.numberOfPerps) {
                ExpectPerp(p.perpCustomizedId, p.perpType, where);
                ExpectDeck(p.deckID, where);
                // Called an index, but the test of the first fights adds it up as an amount of
                // health, so 0 would be a perp with none.
                EXPECT_GT(p.perpHealthCountIndex, 0) << p.perpName;
                EXPECT_GT(p.perpMaxCourageCount, 0) << p.perpName;
                EXPECT_FALSE(p.customWeapon.empty()) << p.perpName;
                hasBoss = hasBoss || p.isBoss;
                hasClue = hasClue || p.hasClueCard;
            }
        }
        for (const Stage& stage : c.stages) {
            // A stage without pages passes; only the pages that exist are checked.
            for (const Cutscene& page : stage.cutscene) {
                EXPECT_NE(page.environmentID, 0);
                // Fatal because front() on an empty vector is undefined. Only the first narration
                // has its position checked.
                ASSERT_FALSE(page.dialogue.narration.empty());
                EXPECT_NE(page.dialogue.narration.front().narrationPosition, NarrationPosition::NotSet);
                for (const NumberOfCharacters& ch : page.perpFocus.characters)
                    ExpectPerp(ch.perpCustomId, ch.characterType, where + " cutscene");
            }
        }
        // Carries the rating from one difficulty to the next. Ratings of 1, 1 and 3 pass, since
        // equal is allowed; 2, 1 and 3 fail at medium, and a first rating of 0 fails against the
        // floor of 1.
        int previousRating = 0;
        for (const EncounterRewards* r :
             {&c.encounterRewards, &c.mediumEncounterRewards, &c.hardEncounterRewards}) {
            const auto card = cards->FindByID(r->actionCardId);
            ASSERT_NE(card, nullptr) << "reward card " << r->actionCardId;
            EXPECT_EQ(card->cardType, CardType::Action) << card->cardName;
            EXPECT_GE(r->difficultyRating, std::max(previousRating, 1)) << "harder pays no less";
            previousRating = r->difficultyRating;
            // Shipped data must start with no reward achieved; these flags describe progress, not
            // content.
            EXPECT_FALSE(r->firstRewardAchieved || r->secondRewardAchieved || r->thirdRewardAchieved);
            const EncounterRewardOption goals[] = {r->firstRewardOption, r->secondRewardOption,
                                                   r->thirdRewardOption};
            // The rule runs one way: a chapter with a boss need not offer the boss goal. The boss
            // may stand in any of the chapter's fights.
            for (EncounterRewardOption goal : goals)
                EXPECT_TRUE(goal != EncounterRewardOption::ArrestBoss || hasBoss)
                    << "a boss goal needs a boss";
            // Equality checks both directions, on each of the three difficulties: a clue card that
            // is not advertised fails just like an advertised one that no perp carries.
            EXPECT_EQ(r->clueCards, hasClue) << "clue cards advertised exactly when a perp carries one";
        }
    }
}

TEST_F(EncounterContent, TheFirstFightsSuitALevelOneHero) {
    for (int id : {45, 6}) {
        const auto chapter = encounters->FindByID(id);
        ASSERT_NE(chapter, nullptr);
        for (const Chapters& fight : chapter->scenario.chapters) {
            // Starts again for each fight, so the limit applies to a single fight and not to the
            // chapter as a whole.
            int health = 0;
            for (const NumberOfPerps& p : fight.numberOfPerps) {
                // Armour counts in full, as damage the hero has to deal as well. Three perps with
                // 30 health and 10 armour each make 120 and just pass.
                health += p.perpHealthCountIndex + p.perpArmourCountIndex;
                EXPECT_LE(PerpDeckDatabase::FindByID(p.deckID)->unlocksAtLevel, 1) << p.perpName;
            }
            // The starting deck does about ten a card: a dozen cards win it.
            EXPECT_LE(health, 120) << "chapter " << id;
        }
    }
}

// Braces only as {0}, {1} or {2}: anything else would break the formatting of the alert's text.
bool OnlyMapPlaceholders(const std::string& text) {
    // Empty text and text without braces pass. "{0} near {2}" passes, while "{3}", a doubled "{{"
    // and a lone "}" fail.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') return false;
        if (text[i] != '{') continue;
        // The length is tested first, so the two reads after it stay inside the text: for "{1", i
        // + 2 is 2, equal to the size, and the text is rejected.
        if (i + 2 >= text.size() || text[i + 1] < '0' || text[i + 1] > '2' || text[i + 2] != '}')
            return false;
        // Together with the loop's own step this moves past the closing brace, which would
        // otherwise be rejected as a lone one.
        i += 2;
    }
    return true;
}

TEST_F(EncounterContent, EveryCodeAlertCanBeDrawnAndNamesRealPerpsDecksAndChapters) {
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    // Declared outside the loop over the tables, so an item id has to be unique across all of them
    // and not just within its own.
    std::set<int> ids;
    for (const auto& table : CodeDatabase::list()) {
        EXPECT_GE(table->databaseID, 0);
        EXPECT_LE(table->databaseID, 0x7FFF);
        for (const auto& family : table->baseCode) {
            ASSERT_NE(family, nullptr);
            EXPECT_TRUE(ids.insert(CodeDatabase::FindItemID(family)).second) << family->id;
            // The id has to lead back to the same family, not to another one that happens to share
            // it.
            EXPECT_EQ(CodeDatabase::FindByID(CodeDatabase::FindItemID(family)), family);
            ASSERT_FALSE(family->code.codeDetails.empty());
            for (const CodeDetails& d : family->code.codeDetails) {
                SCOPED_TRACE(d.offence);
                EXPECT_FALSE(d.offence.empty());
                EXPECT_FALSE(d.criminals.empty());
                EXPECT_FALSE(d.environmentIdentifiers.empty());
                EXPECT_GE(d.minPerpAmount, 1);
                // The maximum is exclusive, so it must lie above the minimum: 2 and 3 means
                // exactly two perps, and 2 and 2 would leave no amount to draw.
                EXPECT_LT(d.minPerpAmount, d.maxPerpAmount);
                // Copying into a set drops repeated ids. With a maximum of 5 up to four perps are
                // drawn, so a pool of 7, 7, 8 and 9 counts as three and fails.
                const std::set<int> pool(d.perpIdPools.begin(), d.perpIdPools.end());
                EXPECT_GE(static_cast<int>(pool.size()), d.maxPerpAmount - 1) << "each perp is drawn once";
                for (int perp : pool) EXPECT_NE(PerpDatabase::FindByID(perp), nullptr) << "perp " << perp;
                ASSERT_FALSE(d.possibleDecksToUse.empty());
                for (const DeckLevelHash& deck : d.possibleDecksToUse) {
                    ExpectDeck(deck.deckID, d.offence);
                    EXPECT_GE(deck.levelUsable, 1);
                }
                // The map's text is "{0} {2}s " + description: only those three placeholders, no other
                // braces.
                EXPECT_TRUE(OnlyMapPlaceholders(d.codeAlertDescription)) << d.codeAlertDescription;
                // An alert is unlocked by a chapter or by the player's level, and only the field
                // its type selects is checked. Despite its name, unlockAtVarnelID is looked up
                // among the chapters.
                if (d.unlockCodeAlertType == UnlockCodeAlertType::VarnelID) {
                    EXPECT_NE(encounters->FindByID(d.unlockAtVarnelID), nullptr) << d.unlockAtVarnelID;
                } else {
                    EXPECT_GE(d.unlockAtPlayerLevel, 1);
                }
            }
        }
    }
    EXPECT_NE(PerpDeckDatabase::FindByID(0), nullptr) << "deck 0 is the fallback";
}

TEST_F(EncounterContent, StartingLoadoutsHoldTheTablesOwnCardsOfTheRightKinds) {
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    struct Family {
        const char* name;
        // Pointer to the member function that returns the list for a loadout number, so one loop
        // can check three kinds of list.
        KorvanDeckManager::CardList* (KorvanDeckManager::*list)(int);
        CardType type;
        size_t size;
    };
    const Family families[] = {
        {"deck", &KorvanDeckManager::MainDeck, CardType::Action, 8},
        {"altHand", &KorvanDeckManager::SupportList, CardType::SpecialAction, 4},
        {"interrogation", &KorvanDeckManager::InterrogationList, CardType::Interrogation, 4},
    };
    auto expectOwnRecord = [&](const std::shared_ptr<BaseCard>& card, CardType type,
                               const std::string& where) {
        ASSERT_NE(card, nullptr) << where;
        // Compares pointers. A loadout has to share the table's record, because a copy would keep
        // its own level and quantity and drift apart from the card in the table.
        EXPECT_EQ(card, cards->FindByID(card->id)) << where << ": a copy, not the table's card " << card->id;
        EXPECT_EQ(card->cardType, type) << where << ": card " << card->id;
    };
    for (int k = 0; k < KorvanDeckManager::kLoadoutCount; ++k) {
        for (const Family& f : families) {
            // Calls the family's function on decks with loadout k and dereferences the pointer it
            // returns.
            const auto& list = *std::invoke(f.list, decks, k);
            // Loadouts are numbered from 0 here but named from 1, so k = 0 reports "deck1",
            // "altHand1" and "interrogation1".
            const std::string where = f.name + std::to_string(k + 1);
            EXPECT_EQ(list.size(), f.size) << where;
            for (const auto& card : list) expectOwnRecord(card, f.type, where);
        }
        expectOwnRecord(*decks->Trait(k), CardType::Trait, "trait" + std::to_string(k + 1));
    }
    ASSERT_EQ(decks->cardsOnDisplay.size(), 4u);
    for (const auto& card : decks->cardsOnDisplay) {
        expectOwnRecord(card, CardType::Action, "cardsOnDisplay");
        // Each displayed card has to be the same object as one in the first deck, so changing
        // deck1 can require a change to cardsOnDisplay too.
        EXPECT_NE(std::find(decks->deck1.begin(), decks->deck1.end(), card), decks->deck1.end());
    }
}

}  // namespace
