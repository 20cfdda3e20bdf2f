// The card cost table: ten independent lists of the non-empty cells of their columns, replaced whole,
// or not at all.
#include "game/data/CardCostImporter.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/game/data/DataWorld.h"

namespace game {
namespace {

const std::string kHeader =
    "CardsCommon,CreditsCommon,CardsUncommon,CreditsUncommon,CardsRare,CreditsRare,CardsEpic,CreditsEpic,"
    "CardsLegendary,CreditsLegendary\n";

TEST(CardCostImport, EachColumnIsTheListOfItsNonEmptyCells) {
    testsupport::DataWorld world;
    std::string text = kHeader;
    for (int r = 1; r <= 7; ++r) {
        const std::string n = std::to_string(r);
        // Legendary fills five rows; the rare column has a hole in its third row.
        text += n + "," + n + "0," + n + "," + n + "0," + (r == 3 ? "" : n) + "," + n + "0," + n + "," + n +
                "0," + (r <= 5 ? n + "," + n + "0" : ",") + "\n";
    }
    ASSERT_TRUE(CardCostImporter::Import(CSVReader::Read(text), *world.costs));
    EXPECT_EQ(world.costs->commonCardAmounts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(world.costs->commonCardCost.back(), 70);
    EXPECT_EQ(world.costs->legendaryCardAmounts, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(world.costs->rareCardAmounts, (std::vector<int32_t>{1, 2, 4, 5, 6, 7}))
        << "later values move up";
}

TEST(CardCostImport, ABrokenTableKeepsTheArraysItHad) {
    const std::string full = kHeader + "1,10,1,10,1,10,1,10,1,10\n";
    const std::string tables[] = {
        "CardsCommon,CreditsCommon\n1,10\n",  // missing columns
        full + "1,10,1,10,1,10,1,10,1,x\n",   // a bad number
        full + "1,10,1,10,1,10,1,10,1\n",     // a short row
        kHeader + "1,10,1,10,1,10,1,10,,\n",  // a column without numbers
    };
    for (const std::string& text : tables) {
        SCOPED_TRACE(text);
        testsupport::DataWorld world;
        engine::LogCapture log;
        EXPECT_FALSE(CardCostImporter::Import(CSVReader::Read(text), *world.costs));
        EXPECT_EQ(world.costs->commonCardAmounts, (std::vector<int32_t>{2, 4, 10}));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "CardCreditAndAmounts.csv is not applied"), 1);
    }
}

TEST(CardCostImport, TheHandlerNeedsATableFirst) {
    testsupport::DataWorld world;
    engine::LogCapture log;
    world.text->cardCostAndAmountData.reset();
    world.text->ImportCardCostAndAmounts();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Need to import the data first"), 1);
}

}  // namespace
}  // namespace game
