// The trait bar of the shipped hand is emptied when a story chapter starts and when a fight is given up.
#include <gtest/gtest.h>

#include <memory>

#include "game/hero/KorvanTrait.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace game;
using encountertest::EncounterWorld;
using encountertest::StoryPerp;
using encountertest::TestChapter;

TEST(KorvanTrait, AGiveUpAndTheNextChapterEmptyTheBar) {
    EncounterWorld w;
    const auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 0));
    w.Arrive(chapter);
    KorvanTrait* bar = KorvanTrait::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->traitCard && bar->traitCard->cardInstance) << "loadout 0 has a trait";
    auto charge = std::make_shared<BaseCard>();
    charge->moveCost = bar->traitCard->cardInstance->moveCost;
    auto fill = [&] {
        bar->UpdateTraitBar(charge);
        ASSERT_FLOAT_EQ(bar->Fill(), 1);
    };

    fill();
    w.encounter->OnBackButtonPressed();
    EXPECT_FLOAT_EQ(bar->Fill(), 0);
    EXPECT_EQ(bar->specialCount, 0);

    fill();  // as a bar left full by a fight that ended
    w.Arrive(chapter);
    EXPECT_FLOAT_EQ(bar->Fill(), 0);
    EXPECT_EQ(bar->specialCount, 0);
}
