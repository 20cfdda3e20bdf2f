// The perp card and perp deck tables' import: the perp level formula, the columns' own word rules,
// and the deck lists, whose broken rows leave the deck as it was.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/data/PerpCardImporter.h"
#include "game/data/PerpDeckImporter.h"
#include "tests/game/data/DataWorld.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testsupport::Cells;
using testsupport::DataFile;

// Cards and Decks write to separate tables in the same world and share one log, so counts on that
// log add up over every import in a test.
struct PerpTableImport : ::testing::Test {
    testsupport::DataWorld world;
    LogCapture log;

    void Cards(const std::vector<Cells>& rows) {
        PerpCardImporter::Import(CSVReader::Read(DataFile(testsupport::kPerpCardColumns, rows)),
                                 *world.perpCards);
    }
    void Decks(const std::vector<Cells>& rows) {
        PerpDeckImporter::Import(CSVReader::Read(DataFile(testsupport::kPerpDeckColumns, rows)),
                                 *world.perpDecks);
    }
};

TEST_F(PerpTableImport, APerpCardsLevelsGrowByItsMoveCountAndAreAlwaysLethal) {
    auto existing = std::make_shared<BasePerpCard>();
    existing->id = 4;
    // Weapon type and quantity are set by hand because the file has no column for them. The
    // quantity of 3 is checked after the import to show that such fields survive an update.
    existing->weaponType = WeaponType::NotSet;
    existing->quantity = 3;
    world.perpCards->cards.push_back(existing);
    // Row 4 updates the existing card and row 8 adds one. Both take the helper's defaults for the
    // cells not named, such as the miss chance of 5 and, for card 4, the six levels.
    Cards({testsupport::PerpCardRow(4, {{"Card Type", " Action"},
                                        {"Target", " Self"},
                                        {"Weapon Name", "Petrol Bomb"},
                                        {"Secondary Effect", "Burn"},
                                        {"Secondary Effect Min Percentage", "50"},
                                        {"Secondary Effect Percentage per Level", "5"},
                                        {"Secondary Min Damage", "2"},
                                        {"Secondary Damage Per Level", "1"},
                                        {"Secondary Min Turn Effect Count", "2"},
                                        {"Secondary Turn Per Level", "0"}}),
           testsupport::PerpCardRow(8, {{"Level Count", "1"}, {"Min Damage", "9"}})});
    EXPECT_EQ(world.perpCards->FindByID(4), existing);
    // " Action" with its space matches no card type, yet the row is not refused, as the other
    // fields still arrive.
    EXPECT_EQ(existing->cardType, CardType::NotSet) << "this column keeps its spaces";
    EXPECT_EQ(existing->target, PerpTarget::Self) << "this one loses them";
    EXPECT_EQ(existing->equippedWeapon, WeaponName::Molotov);
    EXPECT_EQ(existing->missChance, 5);
    EXPECT_EQ(existing->quantity, 3) << "no column";
    std::vector<int> values;
    for (const auto& level : *existing->level) {
        values.push_back(level->mainEffect->effectValue);
        EXPECT_TRUE(level->mainEffect->isLethal);
        EXPECT_EQ(level->xpNeededForNextLevel, 0);
    }
    // The level gains are 3, 3, 4, 4 and 5: the move count of 3 comes first, and the gain then
    // rises by one after every second step.
    EXPECT_EQ(values, (std::vector<int>{5, 8, 11, 15, 19, 24}));
    // Index 3 is the fourth level, three steps above the minimum: 50 + 3 * 5 = 65.
    EXPECT_EQ(existing->level->at(3)->secondaryEffects.at(0).effectPercentage, 65);
    const auto added = world.perpCards->FindByID(8);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(world.perpCards->cards.back(), added);
    // With a level count of 1 no growth is applied, and the only level holds the minimum damage.
    ASSERT_EQ(added->level->size(), 1u);
    EXPECT_EQ(added->level->at(0)->mainEffect->effectValue, 9);
    EXPECT_EQ(log.Count(LogLevel::Info, "PetrolBomb"), 1) << "the cleaned weapon word is logged";
}

TEST_F(PerpTableImport, ABadPerpCardRowLeavesTheCardAsItWas) {
    auto existing = std::make_shared<BasePerpCard>();
    existing->id = 4;
    existing->moveCost = 2;
    world.perpCards->cards.push_back(existing);
    // Each set of cells breaks the row in a different place: a level count that is too low, a
    // percent sign that makes the miss chance no number, and a bad number in a secondary effect
    // list. The helper's move count is 3, so the card's 2 shows that nothing was stored.
    for (const Cells& bad : {Cells{{"Level Count", "0"}}, Cells{{"Miss percentage", "5%"}},
                             Cells{{"Secondary Effect", "Burn"}, {"Secondary Effect Min Percentage", "x"}}}) {
        Cards({testsupport::PerpCardRow(4, bad)});
        EXPECT_EQ(existing->moveCost, 2);
        EXPECT_FALSE(existing->level);
    }
    // Each bad row was imported as a file of its own, so all three messages name row 1.
    EXPECT_EQ(log.Count(LogLevel::Error, "PerpActionCards.csv row 1: "), 3);
}

TEST_F(PerpTableImport, DeckListsFollowTheirRulesAndABrokenListRefusesTheRow) {
    const auto kept = world.Deck(1);
    // The deck starts with values that differ from the row's, so a replaced list and a kept list
    // can be told apart.
    kept->deckCardIds = std::vector<int>(8, 3);
    kept->perpSpecialActionCardIds = std::vector<PerpSpecialActionCard>{{100, 1}};
    kept->perpTraitCardIds = std::vector<int>{7};
    // Deck 1 exists and leaves its special and trait lists empty, deck 2 is new with every list
    // filled, and deck 3 is new with both lists empty. An empty list therefore means something
    // different for an existing deck than for a new one.
    Decks({testsupport::PerpDeckRow(1, {{"Deck Weapon Category", "Flash Bang Grenade"}}),
           testsupport::PerpDeckRow(2, {{"Special Action Card IDs", "100-101"},
                                        {"Special Action Card Quantity", "1-2"},
                                        {"Trait IDs", "5-6"}}),
           testsupport::PerpDeckRow(3)});
    EXPECT_EQ(kept->weaponCategory, WeaponName::FlashGrenade);
    EXPECT_EQ(kept->deckCardIds, (std::vector<int>{1, 1, 2, 2, 1, 1, 2, 2}));
    EXPECT_EQ(kept->perpSpecialActionCardIds->size(), 1u) << "an empty special list keeps the deck's";
    EXPECT_EQ(kept->perpTraitCardIds, std::vector<int>{7}) << "an empty trait list keeps the deck's";
    const auto two = world.perpDecks->GetItem(2);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->perpSpecialActionCardIds->size(), 2u);
    // The second id, 101, takes the second quantity, 2.
    EXPECT_EQ(two->perpSpecialActionCardIds->at(1).specialActionId, 101);
    EXPECT_EQ(two->perpSpecialActionCardIds->at(1).specialActionQuantity, 2);
    EXPECT_EQ(two->perpTraitCardIds, (std::vector<int>{5, 6}));
    const auto three = world.perpDecks->GetItem(3);
    // The list has to be present before its contents are read, since a deck can also have no list
    // at all.
    ASSERT_TRUE(three && three->perpSpecialActionCardIds);
    EXPECT_TRUE(three->perpSpecialActionCardIds->empty()) << "a new deck gets an empty special list";

    struct Case {
        Cells cells;
        const char* message;
    };
    // Seven, nine and no card ids all give the same message, although nine is too many, because
    // the importer wants exactly eight. Three special ids against two quantities fail on length,
    // and a single bad id among eight refuses the whole row.
    const Case cases[] = {
        {{{"Card IDs", "1-1-1-1-1-1-1"}}, "Not enough Card Ids for Deck ID "},
        {{{"Card IDs", "1-1-1-1-1-1-1-1-1"}}, "Not enough Card Ids for Deck ID "},
        {{{"Card IDs", ""}}, "Not enough Card Ids for Deck ID "},
        {{{"Special Action Card IDs", "1-2-3"}, {"Special Action Card Quantity", "1-1"}},
         "Special Card length does not match quantity lengths"},
        {{{"Card IDs", "1-1-1-x-1-1-1-1"}}, "is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture rowLog;
        Cells cells = c.cells;
        // The new name is valid on its own, so it would show up on deck 1 if a refused row were
        // stored in part.
        cells["Deck Name"] = "Renamed";
        Decks({testsupport::PerpDeckRow(1, cells), testsupport::PerpDeckRow(9, c.cells)});
        // Two messages, because the same broken cells are used for deck 1, which exists, and for
        // deck 9, which does not.
        EXPECT_EQ(rowLog.Count(LogLevel::Error, c.message), 2);
        EXPECT_EQ(kept->deckName, "Deck 1");
        EXPECT_EQ(kept->deckCardIds, (std::vector<int>{1, 1, 2, 2, 1, 1, 2, 2}));
        EXPECT_EQ(kept->perpSpecialActionCardIds->size(), 1u);
        EXPECT_EQ(world.perpDecks->GetItem(9), nullptr) << "a refused new deck is not added";
    }
}

}  // namespace
}  // namespace game
