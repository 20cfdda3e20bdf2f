/*
 * Drives the deck manager through its public calls and checks the four loadouts, the dealt hand,
 * the draw pile, the traits and the number of saves. Most tests run in a fixture that builds a
 * fresh engine with the managers and a small card table, then put a record into the save manager,
 * pick a loadout through the player's currentDeck and call Load. Loadout index k, from 0 to 3,
 * stands for the members numbered k + 1, so currentDeck 2 works on deck3, altHand3 and trait3. The
 * log is part of the evidence: saves and refusals are counted from its lines, so tests clear it
 * before a step that counts. Where the order of a shuffle matters, the random draws are scripted
 * beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/NewTutorialManager.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/DailyRoster.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;
using CardList = KorvanDeckManager::CardList;

// An empty entry becomes -1, an id no card here has, so a hand with gaps can be compared as plain
// numbers: a card 4 followed by an empty slot gives 4, -1.
std::vector<int> Ids(const CardList& list) {
    std::vector<int> ids;
    for (const auto& c : list) ids.push_back(c ? c->id : -1);
    return ids;
}

// The managers a save needs, a card table of ids 0..9 (actions), 20..21 (support), 30 (interrogation),
// 60 and 61 (manual traits) and 70 (an automatic trait), the deck manager with four hand slots and a
// preview slot, all saving into a folder of their own.
struct Loadouts : ::testing::Test {
    testsupport::TempFolder folder;
    std::unique_ptr<Engine> e;
    LogCapture log;
    // The raw pointers below do not own their components. These belong to objects living in the
    // engine, so they must not be used once TearDown has reset it.
    Player* player = nullptr;
    CardDatabase* cards = nullptr;
    KorvanDeckManager* decks = nullptr;
    SaveAndLoadManager* saver = nullptr;

    void SetUp() override {
        Preferences::OpenInMemory();
        Settings::OpenDefaults();
        Application::SetPersistentDataPath(folder.Path().string());
        // The saved record is static and outlives a test, so it is emptied before any manager
        // exists; otherwise a manager could start from what an earlier test left.
        SaveAndLoad::savedData = {};
        e = std::make_unique<Engine>();
        saver = GameObject::Create("SaveData")->AddComponent<SaveAndLoadManager>();
        player = GameObject::Create("PlayerData")->AddComponent<Player>();
        player->korvanLevel = {{1, 100, 100, 100, 0}};
        GameObject::Create("DailyRoster")
            ->AddComponent<DailyRoster>()
            ->dailyTasks.resize(DailyRoster::kTaskCount);
        GameObject::Create("CommendationDatabase")->AddComponent<CommendationDatabase>();
        GameObject::Create("EncounterDatabase")->AddComponent<EncounterDatabase>();
        cards = GameObject::Create("CardData")->AddComponent<CardDatabase>();
        for (int id = 0; id < 10; ++id) Add(id, CardType::Action);
        Add(20, CardType::SpecialAction);
        Add(21, CardType::SpecialAction);
        Add(30, CardType::Interrogation);
        Add(60, CardType::Trait, TraitType::Manual);
        Add(61, CardType::Trait, TraitType::Manual);
        Add(70, CardType::Trait, TraitType::Auto);
        decks = GameObject::Create("DeckData")->AddComponent<KorvanDeckManager>();
        // Slots are added in hand order, so cardPool[i] is the slot expected to show
        // cardsOnDisplay[i].
        for (int i = 0; i < 4; ++i) decks->cardPool.emplace_back(Slot("Slot" + std::to_string(i)));
        decks->nextCard = Slot("Next");
        log.Clear();  // the tables were filled after they were made, and said so
    }
    // The engine goes first, while the data path and settings its objects ran with are still in
    // place. What follows is process-wide state: a leftover script value, for instance, would
    // decide a draw in the next test.
    void TearDown() override {
        e.reset();
        Application::SetPersistentDataPath("");
        Settings::Reset();
        Random::ClearScript();
        SaveAndLoad::savedData = {};
    }

    // Puts a new record straight into the table. Its quantity starts at 0, so a test can tell
    // whether a call gave the player the card. The trait type means something for trait cards
    // only; other types just carry the default.
    CardPtr Add(int id, CardType type, TraitType trait = TraitType::Auto) {
        auto c = std::make_shared<BaseCard>();
        c->id = id;
        c->cardType = type;
        c->traitType = trait;
        c->quantityInInventory = 0;
        cards->cards.push_back(c);
        return c;
    }
    // Looks the card up anew and returns the table's own shared record, so comparing against C(id)
    // checks that a list holds that very record and not an equal copy.
    CardPtr C(int id) const { return cards->FindByID(id); }
    // A repeated id yields the same pointer again, which is how a deck holds several of one card.
    // An id the table lacks would put whatever FindByID returns into the list.
    CardList Cards(std::vector<int> ids) const {
        CardList out;
        for (int id : ids) out.push_back(C(id));
        return out;
    }
    static CardManager* Slot(const std::string& name) {
        return GameObject::Create(name)->AddComponent<CardManager>();
    }
    // Counts the saves logged since the last log.Clear(), not since the start of the test, so a
    // caller that wants the saves of one step must clear the log before it.
    int Saves() const { return log.Count("Data Saved"); }
};

// The three list families share one algorithm: build, then change one entry.
struct Family {
    const char* name;
    // The arguments are the cards, the loadout index and the new-game flag. With the flag set all
    // four loadouts are filled; without it only the indexed one is replaced.
    void (KorvanDeckManager::*build)(const CardList&, int, bool);
    // The arguments are the card, its position in the list and the loadout index, in that order.
    // Both numbers are plain ints, so swapping them would still compile.
    void (KorvanDeckManager::*update)(const CardPtr&, int, int);
    // Gives the live list of a loadout, or null for an index outside 0 to 3, so only a valid index
    // may be dereferenced.
    CardList* (KorvanDeckManager::*list)(int);
};
// Each row must keep to one family. The signatures are identical, so a row that built one list and
// read another would compile and test the wrong thing.
const Family kFamilies[] = {
    {"main deck", &KorvanDeckManager::AddCardsToDeck, &KorvanDeckManager::UpdateKorvanDeck,
     &KorvanDeckManager::MainDeck},
    {"support", &KorvanDeckManager::AddCardsToSecondaryDeck, &KorvanDeckManager::UpdateKorvanSecondaryDeck,
     &KorvanDeckManager::SupportList},
    {"interrogation", &KorvanDeckManager::AddCardsToInterrogationDeck,
     &KorvanDeckManager::UpdateKorvanInterrogationDeck, &KorvanDeckManager::InterrogationList},
};

TEST_F(Loadouts, ANewGameGivesEveryLoadoutItsOwnListOfTheSameRecords) {
    // Plain action cards are used for all three families; the list calls take them for support and
    // interrogation too, so one set of expectations fits each row.
    const CardList eight = Cards({0, 1, 2, 3, 4, 5, 6, 7});
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        std::invoke(f.build, decks, eight, 9, true);  // the deck index plays no part in a new game
        for (int k = 0; k < 4; ++k) EXPECT_EQ(*std::invoke(f.list, decks, k), eight) << "loadout " << k;
        // One entry changed in loadout 2 leaves the others as they were.
        std::invoke(f.update, decks, C(9), 3, 2);
        // Position 3 of loadout 2 changes from card 3 to card 9. Had the loadouts shared one list,
        // the same change would show up in the other three below.
        EXPECT_EQ(Ids(*std::invoke(f.list, decks, 2)), (std::vector<int>{0, 1, 2, 9, 4, 5, 6, 7}));
        for (int k : {0, 1, 3}) EXPECT_EQ(*std::invoke(f.list, decks, k), eight) << "loadout " << k;
        EXPECT_EQ((*std::invoke(f.list, decks, 2))[3], C(9)) << "the table's record, not a copy";
    }
    // Neither building a list nor changing an entry saves; a caller that wants the change kept has
    // to save by other means.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(Loadouts, ListChangesOutsideTheLoadoutsOrTheListChangeNothing) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        std::invoke(f.build, decks, Cards({0, 1, 2}), 0, true);
        // Without the new-game flag the list is replaced, not appended to: loadout 1 goes from 0,
        // 1, 2 to 5, 6 and becomes shorter.
        std::invoke(f.build, decks, Cards({5, 6}), 1, false);
        EXPECT_EQ(Ids(*std::invoke(f.list, decks, 1)), (std::vector<int>{5, 6}));
        EXPECT_EQ(Ids(*std::invoke(f.list, decks, 0)), (std::vector<int>{0, 1, 2}));
        // These are the nearest indexes on either side of the valid 0 to 3. Both calls must return
        // without touching a list, which the checks at the end of the loop confirm.
        for (int deck : {-1, 4}) {
            std::invoke(f.build, decks, Cards({9}), deck, false);
            std::invoke(f.update, decks, C(9), 0, deck);
            EXPECT_EQ(std::invoke(f.list, decks, deck), nullptr);
        }
        // Positions past either end of the list are refused, with a log line, and the list keeps its length.
        log.Clear();
        // Loadout 0 holds three cards, so -1 and 3 lie just outside its positions 0 to 2. Position
        // 3 would be an append, and an update must not lengthen the list.
        for (int index : {-1, 3}) std::invoke(f.update, decks, C(9), index, 0);
        EXPECT_EQ(log.Count(LogLevel::Error, "is not in"), 2);
        // So is an empty card, which a fight would play and a save could not store.
        std::invoke(f.update, decks, nullptr, 1, 0);
        EXPECT_EQ(log.Count(LogLevel::Error, "no card was given for position 1 of"), 1);
        for (int k = 2; k < 4; ++k)
            EXPECT_EQ(Ids(*std::invoke(f.list, decks, k)), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(Ids(*std::invoke(f.list, decks, 0)), (std::vector<int>{0, 1, 2}));
    }
}

// The true passed to AddCardToTraitSlot marks the tutorial's call: the trait is set for the
// current loadout, but the player does not come to own the card and nothing is written.
TEST_F(Loadouts, SettingTheTraitFromTheTutorialTakesOneManualTraitInAndDoesNotSave) {
    // All three start as in the deck, so a flag that is false afterwards was cleared by the call.
    for (int id : {60, 61, 70}) C(id)->isInDeck = true;
    player->currentDeck = 2;
    decks->AddCardToTraitSlot(C(60), true);

    EXPECT_EQ(decks->trait3, C(60));
    EXPECT_EQ(decks->trait1, nullptr);
    EXPECT_TRUE(C(60)->isInDeck);
    EXPECT_FALSE(C(61)->isInDeck) << "another manual trait leaves the slot";
    EXPECT_TRUE(C(70)->isInDeck) << "automatic traits all stay in";
    EXPECT_EQ(C(60)->quantityInInventory, 0);
    EXPECT_FALSE(C(60)->isUnlocked);
    EXPECT_EQ(Saves(), 0);

    // Without a loadout in use no trait is set, but the manual traits are still taken out.
    player->currentDeck = 4;
    // Index 4 is one past the last loadout. Card 61 is the very card being given, yet its flag is
    // cleared with the other manual traits and not set again, and trait3 still holds card 60 from
    // before.
    C(61)->isInDeck = true;
    decks->AddCardToTraitSlot(C(61), true);
    EXPECT_FALSE(C(61)->isInDeck);
    EXPECT_EQ(decks->trait3, C(60));
}

// Each case starts with no traits and card 61 not owned, then gives the card to loadout `deck`
// while `currentDeck` is in use.
TEST_F(Loadouts, ChoosingATraitOwnsItAndSaves) {
    struct Case {
        int currentDeck;
        int deck;
        int saves;
        std::vector<int> traits;  // trait1..trait4 afterwards, -1 for none
    };
    // A valid loadout leads to two saves, an invalid one to a single save. In the second case
    // loadout 2 is asked for while 0 is in use, so card 61 ends up in both trait3 and trait1.
    const Case cases[] = {
        {1, 1, 2, {-1, 61, -1, -1}},  // the screens pass the current loadout
        {0, 2, 2, {61, -1, 61, -1}},  // another loadout: the current one takes the trait too
        {1, 7, 1, {-1, -1, -1, -1}},  // no such loadout: only saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        // Traits, ownership and log are all reset for each case, since a trait or a save left by
        // the one before would satisfy or spoil the next expectation.
        decks->trait1 = decks->trait2 = decks->trait3 = decks->trait4 = nullptr;
        C(61)->quantityInInventory = 0;
        C(61)->isUnlocked = false;
        player->currentDeck = c.currentDeck;
        log.Clear();
        decks->UpdateKorvanTraitCard(C(61), c.deck);
        EXPECT_EQ(Saves(), c.saves);
        EXPECT_EQ(Ids({decks->trait1, decks->trait2, decks->trait3, decks->trait4}), c.traits);
        // Ownership depends on the loadout index alone: for index 7 the card stays locked with a
        // quantity of 0, although a save still takes place.
        const bool owned = c.deck >= 0 && c.deck < 4;
        EXPECT_EQ(C(61)->isUnlocked, owned);
        EXPECT_EQ(C(61)->quantityInInventory, owned ? 1 : 0);
    }
    // The save holds the trait of the current loadout.
    EXPECT_EQ(saver->saveData.trait2ID, 0) << "last case set none";
    // The last case left currentDeck at 1, so the card goes to trait2. With false the call also
    // unlocks the card, raises its quantity from 0 to 1 and saves, which is why the save record
    // can be checked right after.
    decks->AddCardToTraitSlot(C(60), false);
    EXPECT_EQ(decks->trait2, C(60));
    EXPECT_EQ(saver->saveData.trait2ID, 60);
    EXPECT_TRUE(C(60)->isInDeck && C(60)->isUnlocked);
    EXPECT_EQ(C(60)->quantityInInventory, 1);
}

// A saved record as the start-up load leaves it in the save manager.
SaveData SavedLoadouts() {
    // Each list has its own order or content, so a loadout restored from the wrong field would be
    // noticed. The card lists are optional: a test resets one to stand for a field that was never
    // saved.
    SaveData s;
    s.deck1CardID = std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 6};  // a card twice
    s.deck2CardID = std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1, 0};
    s.deck3CardID = std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8};
    s.deck4CardID = std::vector<int32_t>{9, 9, 9, 9, 8, 8, 8, 8};
    s.secondary1CardID = std::vector<int32_t>{20, 21};
    s.secondary2CardID = std::vector<int32_t>{21, 20};
    s.secondary3CardID = std::vector<int32_t>{20, 20};
    s.secondary4CardID = std::vector<int32_t>{21, 21};
    for (auto* a :
         {&s.interrogation1CardID, &s.interrogation2CardID, &s.interrogation3CardID, &s.interrogation4CardID})
        *a = std::vector<int32_t>{30};
    s.trait1ID = 60;
    s.trait2ID = 61;
    s.trait3ID = 70;
    s.trait4ID = 60;
    s.cardsOnDisplayCardID = std::vector<int32_t>{3, 2, 1, 0};
    return s;
}

TEST_F(Loadouts, StartUpRestoresEveryLoadoutInSavedOrderAndLeavesNoPile) {
    saver->saveData = SavedLoadouts();
    // A pile left from earlier play, put here to show that the start-up load empties it.
    decks->shuffledDeck = Cards({1, 2, 3});
    // With both flags false, all four loadouts and the displayed hand are read from the save, and
    // no new hand is dealt.
    decks->Load(false, false);

    EXPECT_EQ(Ids(decks->deck1), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(decks->deck2), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Ids(decks->deck4), (std::vector<int>{9, 9, 9, 9, 8, 8, 8, 8}));
    EXPECT_EQ(decks->deck1[0], C(0));
    EXPECT_EQ(Ids(decks->altHand2), (std::vector<int>{21, 20}));
    EXPECT_EQ(Ids(decks->interrogation3), std::vector<int>{30});
    EXPECT_EQ(Ids({decks->trait1, decks->trait2, decks->trait3, decks->trait4}),
              (std::vector<int>{60, 61, 70, 60}));
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(decks->shuffledDeck.empty());
    EXPECT_EQ(Saves(), 0);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(Loadouts, StartUpKeepsWhatTheSaveDoesNotHoldAndLeavesOutUnknownCards) {
    // The new-game flag gives all four loadouts six copies of card 1, and the next line gives each
    // of them card 20 as support, so a value that survives the load is easy to recognise.
    decks->AddCardsToDeck(Cards({1, 1, 1, 1, 1, 1}), 0, true);
    decks->AddCardsToSecondaryDeck(Cards({20}), 0, true);
    decks->trait3 = C(61);
    SaveData s = SavedLoadouts();
    s.deck3CardID.reset();                            // never saved: loadout 2 kept whole
    s.secondary2CardID.reset();                       // main deck saved, support not: kept
    s.deck4CardID = std::vector<int32_t>{2, 404, 3};  // a card the table no longer has
    s.trait4ID = 404;
    s.cardsOnDisplayCardID = std::vector<int32_t>{404, 5, 6, 7, 8};  // one unknown, one too many
    decks->cardsOnDisplay = Cards({9, 9, 9, 9});
    saver->saveData = s;
    decks->Load(false, false);

    EXPECT_EQ(Ids(decks->deck3), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Ids(decks->altHand3), std::vector<int>{20});
    // The save does name card 70 for trait3, but a loadout whose main deck is missing is skipped
    // as a whole, so its support list and trait stay too.
    EXPECT_EQ(decks->trait3, C(61));
    EXPECT_EQ(Ids(decks->deck2), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    // Here the main deck was saved and is restored, while the missing support list keeps its old
    // card and gives only a warning. Lists within a loadout are thus handled one by one once the
    // main deck is there.
    EXPECT_EQ(Ids(decks->altHand2), std::vector<int>{20});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "secondary2CardID is not in the save"));
    // The unknown id is dropped and the list closes up, so 2, 404, 3 gives a deck of two cards
    // without an empty entry in the middle.
    EXPECT_EQ(Ids(decks->deck4), (std::vector<int>{2, 3}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "deck4CardID names card 404"));
    EXPECT_EQ(decks->trait4, nullptr) << "kept as it was";
    // Unlike a deck, the hand keeps its positions: the unknown 404 leaves card 9 in slot 0, cards
    // 5, 6 and 7 replace the next three, and the fifth id, 8, has no slot and is ignored.
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{9, 5, 6, 7}));
    EXPECT_EQ(decks->cardsOnDisplay.size(), 4u);
}

TEST_F(Loadouts, AFightDealsTheFirstFourOfTheShuffledSavedDeckAndPreviewsTheNext) {
    saver->saveData = SavedLoadouts();
    player->currentDeck = 2;
    decks->deck3 = Cards({9, 9, 9, 9, 9, 9});  // the live deck gives way to the saved one
    const CardList deck2Before = decks->deck2;
    // Each draw of the shuffle takes the first entry: the deck comes out turned left by one.
    Random::ScriptInts({0, 0, 0, 0, 0, 0, 0});
    // With both flags true, the loadout in use is first read from the save, then shuffled and
    // dealt.
    decks->Load(true, true);

    EXPECT_EQ(Ids(decks->deck3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The saved deck 1 to 8 turned left by one is 2, 3, 4, 5, 6, 7, 8, 1: the first four become
    // the hand and the other four stay in the pile in that order.
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(Ids(decks->shuffledDeck), (std::vector<int>{6, 7, 8, 1}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(decks->cardPool[i]->cardInstance, decks->cardsOnDisplay[i]) << i;
    // The preview shows the front of the pile, card 6, without taking it out, so the pile still
    // counts four cards.
    EXPECT_EQ(decks->nextCard->cardInstance, decks->shuffledDeck.front());
    EXPECT_EQ(Ids(decks->altHand3), (std::vector<int>{20, 20}));
    EXPECT_EQ(decks->trait3, C(70));
    // Only the loadout in use is touched.
    EXPECT_EQ(decks->deck2, deck2Before);
    EXPECT_TRUE(decks->altHand1.empty());
    EXPECT_EQ(decks->trait1, nullptr);
}

TEST_F(Loadouts, AFightFromAShortOrBrokenSavedDeckDealsWhatThereIs) {
    SaveData s = SavedLoadouts();
    s.deck1CardID = std::vector<int32_t>{4, 404, 5};
    saver->saveData = s;
    // 4 5 -> swap(1, 1), n = 2 -> swap(1, 1): unchanged; the pile is then empty, so the hand is dealt
    // again from the deck, shuffled the same way.
    Random::ScriptInts({1, 1, 1, 1});
    decks->Load(true, true);

    EXPECT_EQ(Ids(decks->deck1), (std::vector<int>{4, 5}));
    // A hand keeps four entries even when the deck has only two cards. The missing ones are empty,
    // and the slots and the preview are emptied to match.
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{4, 5, -1, -1}));
    EXPECT_TRUE(decks->shuffledDeck.empty());
    EXPECT_EQ(decks->cardPool[3]->cardInstance, nullptr);
    EXPECT_EQ(decks->nextCard->cardInstance, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fewer than the 4 of a hand"));

    // A loadout index outside 0 to 3 deals nothing.
    player->currentDeck = 6;
    log.Clear();
    decks->Load(true, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "loadout 6 does not exist"));
    // The hand is still the one dealt before, so a bad index is refused before the display is
    // touched.
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{4, 5, -1, -1}));
}

TEST_F(Loadouts, TheTutorialsReloadRebuildsNothingFromTheSave) {
    // The save holds different decks and traits from the live ones below, so anything read from it
    // by mistake would show.
    saver->saveData = SavedLoadouts();
    for (int k = 0; k < 4; ++k) {
        player->currentDeck = k;
        // The new-game flag makes the index 0 irrelevant: whichever loadout k is in use receives
        // these six cards.
        decks->AddCardsToDeck(Cards({9, 8, 7, 6, 5, 4}), 0, true);
        decks->shuffledDeck = Cards({1, 2});
        // True then false deals a new hand from the live deck of the loadout in use and leaves the
        // saved lists unread.
        decks->Load(true, false);
        EXPECT_EQ(Ids(*decks->MainDeck(k)), (std::vector<int>{9, 8, 7, 6, 5, 4})) << k;
        // The old pile is gone: a fresh hand of the live deck, the rest in the pile.
        std::vector<int> dealt = Ids(decks->cardsOnDisplay);
        // The shuffle is not scripted here, so hand and pile are joined and sorted before
        // comparing. Six cards split into four in hand and two in the pile, and the stale 1 and 2
        // must be gone.
        for (int id : Ids(decks->shuffledDeck)) dealt.push_back(id);
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, (std::vector<int>{4, 5, 6, 7, 8, 9})) << k;
        EXPECT_EQ(decks->shuffledDeck.size(), 2u) << k;
        EXPECT_EQ(decks->trait1, nullptr);
    }
}

TEST_F(Loadouts, ALoadWithoutItsManagersChangesNothing) {
    saver->saveData = SavedLoadouts();
    Destroy(saver->gameObject());
    // The manager is gone only after a frame has run, so Load must not be called before this.
    e->RunFrame();
    decks->shuffledDeck = Cards({1});
    decks->Load(false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no SaveAndLoadManager"));
    EXPECT_TRUE(decks->deck1.empty());
    // A normal start-up load would have emptied the pile. That card 1 is still there shows the
    // check for the manager comes before any change.
    EXPECT_EQ(Ids(decks->shuffledDeck), std::vector<int>{1});
    decks->UpdateKorvanTraitCard(C(60), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the loadouts are not saved"));
}

// The manager as a scene gives it: cards named by id, slots placed when it is made.
TEST(KorvanDeckManager, ASceneNamesItsCardsByIdAndGetsTheTablesOwnRecords) {
    Engine e;
    // The component types have to be registered before the scene is loaded, since the scene text
    // refers to them by name.
    RegisterEngineTypes();
    RegisterGameTypes();
    LogCapture log;
    e.Scenes().RegisterSceneSource("Decks", [] {
        return ParseSceneText(R"({"objects": [
            {"name": "CardData", "components": [{"type": "CardDatabase", "cards": [
              {"id": 1, "cardName": "Jab", "cardType": "Action"}, {"id": 64, "cardName": "Hollin", "cardType": "Trait"}]}]},
            {"name": "Off0", "position": {"x": 5, "y": -9}}, {"name": "Off1", "position": {"x": 7, "y": -9}},
            {"name": "AltHand", "position": {"y": 2, "z": 3}, "scale": {"x": 0.5, "y": 0.5, "z": 0.5}},
            {"name": "Slot0", "components": [{"type": "CardManager"}]},
            {"name": "Slot1", "components": [{"type": "CardManager"}]},
            {"name": "DeckData", "components": [{"type": "KorvanDeckManager",
              "deck1": [{"id": 1}, {"id": 99}, {"id": 1}], "cardsOnDisplay": [{"id": 99}, {"id": 1}, null, null],
              "trait1": {"id": 64}, "trait2": {"id": 99},
              "cardPool": [{"ref": "Slot0", "component": "CardManager"}, {"ref": "Slot1", "component": "CardManager"}],
              "offScreenCardTransforms": [{"ref": "Off0", "component": "Transform"},
                                          {"ref": "Off1", "component": "Transform"}],
              "altHandTransform": {"ref": "AltHand", "component": "Transform"}}]}]})",
                              "decks", "");
    });
    ASSERT_TRUE(e.Scenes().LoadScene("Decks"));
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    CardDatabase* cards = CardDatabase::Instance();
    ASSERT_NE(decks, nullptr);

    // The deck lists 1, 99, 1, and the unknown 99 is left out, so two entries remain, both
    // pointing to the one record of card 1.
    EXPECT_EQ(decks->deck1, (CardList{cards->FindByID(1), cards->FindByID(1)}));
    // In the hand, the unknown card becomes an empty slot instead, because closing the gap would
    // move card 1 from slot 1 to slot 0.
    EXPECT_EQ(decks->cardsOnDisplay, (CardList{nullptr, cards->FindByID(1), nullptr, nullptr}));
    EXPECT_EQ(decks->trait1, cards->FindByID(64));
    EXPECT_EQ(decks->trait2, nullptr);
    // One line for each place that names card 99: the deck, the hand and the second trait.
    EXPECT_EQ(log.Count(LogLevel::Error, "card 99 is not in the card table"), 3);

    // The limit follows the two slots in the pool, not the four entries listed for the hand.
    EXPECT_EQ(decks->maxCardsOnDisplay, 2);
    // Slot 1 has no position in the scene and is moved to the off-screen place of the same index.
    // The z that place leaves out counts as 0.
    EXPECT_EQ(decks->cardPool[1]->transform()->position(), (Vector3{7, -9, 0}));
    EXPECT_EQ(decks->altHandOriginPos, (Vector3{0, 2, 3}));
    EXPECT_EQ(decks->altHandOriginScale, (Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace

TEST_F(Loadouts, TheTutorialFixesTheHandOfEachLesson) {
    // The lesson cards are missing from the fixture's table. Their ids all lie above 9, which lets
    // the last check tell a lesson hand from a dealt one.
    for (int id : {13, 46, 54, 86, 91}) Add(id, CardType::Action);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<NewTutorialManager>();
    decks->isTutorial = true;
    // The slots were made without a position in the hand, so each is told its own here before a
    // lesson locks slots by position.
    for (int i = 0; i < 4; ++i) decks->cardPool[static_cast<size_t>(i)]->cardPosInHand = i;
    saver->saveData = SavedLoadouts();
    player->currentDeck = 0;

    // This lesson puts card 86 in the first slot, both in the hand and on the slot itself, and
    // leaves only that slot playable.
    tutorial->progress = TutorialProgress::Part2;
    decks->Load(true, true);
    EXPECT_EQ(decks->cardsOnDisplay[0], C(86));
    EXPECT_EQ(decks->cardPool[0]->cardInstance, C(86));
    EXPECT_FALSE(decks->cardPool[0]->isDisabled);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(decks->cardPool[static_cast<size_t>(i)]->isDisabled) << i;

    tutorial->progress = TutorialProgress::Part5;
    decks->Load(true, false);
    EXPECT_EQ(Ids(decks->cardsOnDisplay), (std::vector<int>{46, 54, 91, 13}));
    // The locks are the reverse of the earlier lesson's: slot 0 is now closed and the other three
    // open, so a load must also release slots that were locked before.
    EXPECT_TRUE(decks->cardPool[0]->isDisabled);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(decks->cardPool[static_cast<size_t>(i)]->isDisabled) << i;

    // This step has no fixed hand. The live deck came from the save in the first load and holds
    // only ids 0 to 6, so any id of 10 or more would be a card left over from a lesson.
    tutorial->progress = TutorialProgress::Part6;
    decks->Load(true, false);
    for (const auto& card : decks->cardsOnDisplay) EXPECT_LT(card->id, 10) << "dealt from the deck";
}
