// The briefing of an alert button: its skulls from the perp count's third of the variant's range and
// the difficulty, the card cap from the skull card limit and the player's level, and the bonus panel.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/results/ResultHandler.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;

namespace {

struct Briefing : EncounterWorld {
    CodeAlertSetup* setup = nullptr;
    Briefing() {
        auto* object = GameObject::Create("Alert");
        setup = object->AddComponent<CodeAlertSetup>();
        for (int i = 0; i < 5; ++i) {
            auto* skull = GameObject::Create("Skull");
            setup->difficultyLevel.emplace_back(skull);
        }
        auto* label = GameObject::Create("Cap");
        setup->maxPotentialCardAmountText = label->AddComponent<engine::Text>();
    }
    int SkullShown() const {
        int shown = 0;
        for (size_t i = 0; i < setup->difficultyLevel.size(); ++i)
            if (setup->difficultyLevel[i]->activeSelf()) shown = shown * 10 + static_cast<int>(i) + 1;
        return shown;
    }
};

}  // namespace

// The count's band against a third of the variant's largest count, raised by the difficulty; a range
// of under three makes every alert the top band; an unknown difficulty shows no skull and caps at 0.
TEST(CodeAlertSetup, SkullsFollowThePerpCountsThirdAndTheDifficulty) {
    const struct Case {
        CodeDifficulty difficulty;
        int perps, most, skulls;
    } cases[] = {{CodeDifficulty::Easy, 1, 9, 1},   {CodeDifficulty::Easy, 3, 9, 1},
                 {CodeDifficulty::Easy, 4, 9, 2},   {CodeDifficulty::Easy, 6, 9, 2},
                 {CodeDifficulty::Easy, 7, 9, 3},   {CodeDifficulty::Easy, 12, 9, 3},
                 {CodeDifficulty::Medium, 4, 9, 3}, {CodeDifficulty::Hard, 9, 9, 5},
                 {CodeDifficulty::Easy, 1, 2, 3},   {CodeDifficulty::Hard, 1, 2, 5}};
    Briefing w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perps) + " of " + std::to_string(c.most));
        w.setup->SetDifficulty(c.difficulty, c.perps, c.most);
        EXPECT_EQ(w.setup->codeAlertDifficulty, c.skulls);
        EXPECT_EQ(w.SkullShown(), c.skulls);
    }
    w.setup->SetDifficulty(static_cast<CodeDifficulty>(3), 1, 9);
    EXPECT_EQ(w.SkullShown(), 0);
    EXPECT_EQ(w.setup->codeAlertDifficulty, 5);
    EXPECT_EQ(w.setup->maxPotentialCardAmountText->text, "0");
}

// The cap is the rating's card limit times one and a tenth of a level above the first, halves to even.
TEST(CodeAlertSetup, TheCardCapGrowsWithThePlayersLevel) {
    Briefing w;
    ResultHandler* results = ResultHandler::Instance();
    results->oneSkullCardLimit = 3;
    results->twoSkullCardLimit = 5;
    const struct Case {
        int level, skulls, cap;
    } cases[] = {{1, 1, 3}, {1, 2, 5}, {6, 2, 8}, {6, 1, 4}, {11, 1, 6}, {11, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        w.player->level = c.level;
        EXPECT_EQ(CodeAlertSetup::CardCap(c.skulls, c.level), c.cap);
        w.setup->SetDifficulty(CodeDifficulty::Easy, c.skulls == 1 ? 1 : 4, 9);
        EXPECT_EQ(w.setup->maxPotentialCardAmountText->text, std::to_string(c.cap));
    }
}
