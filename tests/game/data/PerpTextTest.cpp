// What the fight takes from the pools: a code-alert perp's name from the shipped files (a story perp
// keeps its mission's), and an interrogated perp's answer in its speech bubble.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "game/GameTypes.h"
#include "game/combat/PerpGenerator.h"
#include "game/combat/PerpManager.h"
#include "game/data/LocalizedTextHandler.h"
#include "game/encounter/EncounterManager.h"
#include "tests/support/FightWorld.h"
#include "tests/support/ShippedBucket.h"

namespace game {
namespace {

// Membership is tested rather than equality, because the name is drawn at random and a test can't
// know which entry comes up.
bool Holds(const std::vector<std::string>& pool, const std::string& text) {
    return std::find(pool.begin(), pool.end(), text) != pool.end();
}

TEST(PerpText, ACodeAlertPerpIsNamedFromTheShippedPoolsAndAStoryPerpByItsMission) {
    engine::Engine e;
    testsupport::ShippedBucket bucket(e);
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    ASSERT_TRUE(e.Scenes().LoadScene("Data"));
    ASSERT_TRUE(e.Scenes().LoadScene("Encounter", engine::LoadSceneMode::Additive));
    // Both singletons are asked for after the two scenes have loaded, and the assert below ends
    // the test before a null one is used.
    PerpGenerator* generator = PerpGenerator::Instance();
    LocalizedTextHandler* text = LocalizedTextHandler::Instance();
    ASSERT_TRUE(generator && text);
    PerpManager* story =
        generator->GetPerpsForEncounter(0, PerpType::StandardGeneric, Gender::Male, 30, 0, 0, 30, false, true,
                                        1, false, "Drunk Rollo", 0, {}, false);
    // Unlike the story call, this one passes false and 0 for the ninth and tenth arguments and an
    // empty name, so the name must come from the pools.
    PerpManager* patrol = generator->GetPerpsForEncounter(1, PerpType::StandardGeneric, Gender::Female, 30, 0,
                                                          0, 30, false, false, 0, false, "", 0, {}, false);
    ASSERT_TRUE(story && patrol);
    EXPECT_EQ(story->thisPerpName, "Drunk Rollo");
    const std::string& name = patrol->thisPerpName;
    // The split is at the first space. Without the assert below, a name with no space would make
    // space + 1 wrap to 0, and the whole name would be looked up as a last name.
    const size_t space = name.find(' ');
    ASSERT_NE(space, std::string::npos) << name;
    EXPECT_TRUE(Holds(text->perpNamePools.Pool("StdGen_F_FirstName"), name.substr(0, space))) << name;
    EXPECT_TRUE(Holds(text->perpNamePools.Pool("StdGen_LastName"), name.substr(space + 1))) << name;
}

TEST(PerpText, AnInterrogatedPerpAnswersInItsBubbleByItsCourageLeft) {
    testsupport::FightWorld world;
    auto* text = engine::GameObject::Create("TextData")->AddComponent<LocalizedTextHandler>();
    // The language is set before the lists are filled, since the pools hold the text of the chosen
    // column.
    text->languageIndex = "English";
    // One phrase for each key tag leaves the random draw a single possible result, so the bubble
    // can be compared exactly.
    text->interrogationData = CSVReader::Read(
        "Key,English\nPerp_TopFail_1,Never\nPerp_MidFail_1,Maybe\nPerp_BottomFail_1,Please\nPerp_Success_1,"
        "Okay\n");
    text->PopulateInterrogationLists();
    world.manager->perpInterrogationText = engine::Ref<engine::TextMesh>(
        engine::GameObject::Create("PerpBubble")->AddComponent<engine::TextMesh>());
    PerpManager* perp = world.AddPerp(20, 0, {testsupport::PerpAttackCard(20, 5)});
    auto move = std::make_shared<Move>();
    move->originPlayer = engine::Ref<PlayerCharacterManager>(world.hero);
    move->targetPerp = engine::Ref<PerpManager>(perp);
    move->moveEffect->effectType = CardEffect::EffectType::Special;
    move->moveEffect->effectValue = 25;
    perp->EffectedByCard(move);  // arrested
    // 40 less the 30 of the card leaves 10, a share of 0.1, which is below the middle band and
    // draws from the bottom pool. The same move played again takes more than the 10 left, so the
    // answer turns to the success phrase.
    perp->currentCourageCount = 40;
    move->moveEffect->effectType = CardEffect::EffectType::Courage;
    move->moveEffect->effectValue = 30;
    perp->EffectedByCard(move);
    EXPECT_EQ(world.manager->perpInterrogationText->text, "Please") << "10 of 100 courage left";
    perp->EffectedByCard(move);
    EXPECT_EQ(world.manager->perpInterrogationText->text, "Okay");
}

}  // namespace
}  // namespace game
