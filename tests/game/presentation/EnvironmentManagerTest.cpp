/*
 * Checks how an environment is looked up, how perps are placed in it, and what is shown or played
 * when it comes on screen. The fixture holds a table of three records and a manager with a fight
 * and a cut-scene backdrop; tests make figures, pass them to SetUpEnvironment with an id, and read
 * back parents, local positions, textures and log lines. Layout coordinates encode their own
 * origin, so a wrong choice shows in the numbers. The layout drawn by chance is fixed through
 * scripted integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/render/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/EnvironmentDatabase.h"
#include "game/presentation/EnvironmentManager.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;

namespace {

// Wraps bare points as a layout; the range type and the flag have the same value for each place,
// so only the position differs.
PerpLayoutPosition Layout(std::vector<Vector3> places) {
    PerpLayoutPosition layout;
    for (Vector3 p : places) layout.perpPositions.push_back({PerpRangeType::NotSet, p, false});
    return layout;
}

// A layout per family whose places say which family and which layout they come from: x is the figure,
// y the family, z the layout.
std::vector<PerpLayoutPosition> Family(int family, int layouts, int places) {
    // Family(2, 3, 2), for example, gives three layouts of two places, and the second place of the
    // last one is (1, 2, 2).
    std::vector<PerpLayoutPosition> out;
    for (int l = 0; l < layouts; ++l) {
        std::vector<Vector3> p;
        for (int i = 0; i < places; ++i)
            p.push_back({static_cast<float>(i), static_cast<float>(family), static_cast<float>(l)});
        out.push_back(Layout(p));
    }
    return out;
}

// A backdrop's texture name ends in the id, such as Backdrop20, so a test can tell from the
// material which record was applied.
std::shared_ptr<BaseEnvironment> Environment(int id, EnvironmentType type, bool outside,
                                             std::string ambience = "") {
    auto env = std::make_shared<BaseEnvironment>();
    env->id = id;
    env->environmentType = type;
    env->isOutside = outside;
    env->textures.background = "Backdrop" + std::to_string(id);
    env->environmentAmbientSfx = std::move(ambience);
    // The families have 1, 3, 1 and 2 layouts. A scripted draw has to stay below the number for
    // its family: at most 2 for two figures and 1 for four.
    env->onePerpPositions = Family(1, 1, 1);
    env->twoPerpPositions = Family(2, 3, 2);
    env->threePerpPositions = Family(3, 1, 3);
    env->fourPerpPositions = Family(4, 2, 4);
    return env;
}

struct Environments : ::testing::Test {
    Engine e;
    EnvironmentDatabase* table = nullptr;
    EnvironmentManager* manager = nullptr;
    GameObject* fightRoot = nullptr;
    GameObject* cutsceneRoot = nullptr;
    // Kept here as well as in the renderer, so a test can read the texture that the manager put on
    // the shared material.
    std::shared_ptr<Material> fightMaterial = std::make_shared<Material>();
    std::shared_ptr<Material> cutsceneMaterial = std::make_shared<Material>();

    void SetUp() override {
        Preferences::OpenInMemory();
        table = GameObject::Create("Environments")->AddComponent<EnvironmentDatabase>();
        // Ids differ from positions in the list (id 20 sits at index 2), so a lookup that mixed up
        // the two would be caught.
        table->environments = {Environment(1, EnvironmentType::FightScene, true, "Street"),
                               Environment(2, EnvironmentType::FightScene, false),
                               Environment(20, EnvironmentType::CutScene, false)};
        manager = GameObject::Create("Environment")->AddComponent<EnvironmentManager>();
        // Starts well below the scene. Figures and backdrops are its children, so tests compare
        // local positions: a place with y 2 is at -498 in the world until the manager moves.
        manager->transform()->localPosition = {0, -500, 0};
        fightRoot = Backdrop("FightBackdrop", fightMaterial);
        cutsceneRoot = Backdrop("CutsceneBackdrop", cutsceneMaterial);
    }
    // Scripted draws would otherwise carry over into the next test.
    void TearDown() override { Random::ClearScript(); }

    // Both entries get the type NotSet, so their type cannot tell them apart. SetUp adds the fight
    // backdrop first and the cut-scene one second; keep that order.
    GameObject* Backdrop(const char* name, const std::shared_ptr<Material>& material) {
        GameObject* root = GameObject::Create(name, manager->transform());
        auto* renderer = root->AddComponent<SpriteRenderer>();
        renderer->SetSharedMaterial(material);
        root->SetActive(false);
        manager->environmentReferences.push_back({EnvironmentType::NotSet, root, renderer});
        return root;
    }

    // Spawned figures with their plates, far from the fight as spawning leaves them.
    std::vector<Ref<PerpManager>> Figures(int count) {
        // Adds to the figures member without clearing it. After two calls for two figures,
        // figures[2] is the first of the second batch, so a test that counts from 0 has to clear
        // the list first.
        std::vector<Ref<PerpManager>> out;
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("Perp" + std::to_string(i));
            o->transform()->localPosition = {1000, 1000, 1000};
            auto* perp = o->AddComponent<PerpManager>();
            perp->nameplate = GameObject::Create("Plate", o->transform())->AddComponent<NameplateManager>();
            // Differs from figure to figure, so a plate filled from the wrong perp shows up.
            perp->maxHealth = 30 + i;
            perp->maxArmour = 5;
            figures.push_back(o);
            out.emplace_back(perp);
        }
        return out;
    }
    std::vector<GameObject*> figures;
};

TEST_F(Environments, TheTableFindsRecordsByIdByRecordAndByType) {
    EXPECT_EQ(table->FindByID(2), table->environments[1]);
    EXPECT_EQ(table->FindByID(9), nullptr);
    EXPECT_EQ(table->FindEnvironmentID(table->environments[2]), 20);
    // An equal copy is not found: records are matched by identity, not by content, and -1 means
    // not in the table.
    EXPECT_EQ(table->FindEnvironmentID(std::make_shared<BaseEnvironment>(*table->environments[2])), -1);
    auto fights = table->GetEnvironmentsByType(EnvironmentType::FightScene);
    ASSERT_EQ(fights.size(), 2u);
    EXPECT_EQ(fights[0]->id, 1);
    EXPECT_EQ(fights[1]->id, 2);
    EXPECT_TRUE(table->GetEnvironmentsByType(EnvironmentType::NotSet).empty());
}

TEST_F(Environments, EachFigureStandsAtItsPlaceOfALayoutForTheirNumber) {
    // Family by the number of figures: 1, 2, 3, and the four-figure one for 0, 4 and more.
    struct Case {
        int figures;
        int family;
        int layoutDrawn;
    };
    // The third number is the scripted draw. Case {2, 2, 2} takes the last of three layouts, so
    // its figures must stand at (0, 2, 2) and (1, 2, 2).
    for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 2}, Case{3, 3, 0}, Case{4, 4, 1}, Case{0, 4, 1}}) {
        SCOPED_TRACE(c.figures);
        figures.clear();
        Random::ScriptInts({c.layoutDrawn});
        manager->SetUpEnvironment(Figures(c.figures), 1);
        for (int i = 0; i < c.figures; ++i) {
            Transform* t = figures[i]->transform();
            // The parent is checked too, because a local position means a place in the layout only
            // under the manager.
            EXPECT_EQ(t->parent(), manager->transform());
            EXPECT_EQ(t->localPosition, (Vector3{static_cast<float>(i), static_cast<float>(c.family),
                                                 static_cast<float>(c.layoutDrawn)}));
        }
    }
    EXPECT_TRUE(fightRoot->activeSelf());
    EXPECT_EQ(fightMaterial->mainTexture(), "Backdrop1");
    EXPECT_FALSE(cutsceneRoot->activeSelf());
}

TEST_F(Environments, EachPlacedFigureGetsItsPlateHiddenUntilTheEncounterShowsThemAll) {
    auto* encounter = GameObject::Create("EncounterManager")->AddComponent<EncounterManager>();
    // ToggleNameplate takes no figures, so the encounter must hold the same ones that are being
    // placed.
    encounter->generatedPerps = Figures(2);
    auto queued = std::make_shared<Move>();
    queued->moveCount = 6;
    // Only the second figure has a queued move and a count text; the first has neither and must
    // still be set up.
    encounter->generatedPerps[1]->selectedMove = queued;
    encounter->generatedPerps[1]->nameplate->moveCountText =
        GameObject::Create("Count", figures[1]->transform())->AddComponent<TextMesh>();
    manager->SetUpEnvironment(encounter->generatedPerps, 1);
    for (int i = 0; i < 2; ++i) {
        const NameplateManager& plate = *encounter->generatedPerps[i]->nameplate;
        EXPECT_EQ(plate.maxHealth, 30 + i);
        // A plate starts full: the count equals the maximum, 30 for the first figure and 31 for
        // the second.
        EXPECT_EQ(plate.healthCount, 30 + i);
        EXPECT_EQ(plate.armourCount, 5);
        EXPECT_FALSE(plate.gameObject()->activeSelf());
    }
    EXPECT_EQ(encounter->generatedPerps[1]->nameplate->moveCountText->text, "6") << "the first move's count";
    manager->ToggleNameplate(true);
    for (const auto& perp : encounter->generatedPerps)
        EXPECT_TRUE(perp->nameplate->gameObject()->activeSelf());
    manager->ToggleNameplate(false);
    for (const auto& perp : encounter->generatedPerps)
        EXPECT_FALSE(perp->nameplate->gameObject()->activeSelf());
}

TEST_F(Environments, FiguresBeyondTheirLayoutOrWithoutOneStandInARowAndItIsLoggedOnce) {
    LogCapture log;
    figures.clear();
    manager->SetUpEnvironment(Figures(5), 1);  // four places for five figures
    // The fourth figure still gets its layout place, where y is the family number 4; only the
    // fifth falls back to the row.
    EXPECT_EQ(figures[3]->transform()->localPosition.y, 4.0f);
    const Vector3 fifth = figures[4]->transform()->localPosition;
    EXPECT_NE(fifth.y, 4.0f);
    EXPECT_EQ(figures[4]->transform()->parent(), manager->transform());
    // Index 1 is the record with id 2, which now has nothing for three figures.
    table->environments[1]->threePerpPositions.clear();
    figures.clear();
    manager->SetUpEnvironment(Figures(3), 2);
    // Repeated on purpose, so that the count of 1 below proves the message is not logged again.
    manager->SetUpEnvironment(Figures(3), 2);
    std::vector<Vector3> row;
    // Two batches of three were added since the clear, so 0 to 2 are the first batch.
    for (int i = 0; i < 3; ++i) row.push_back(figures[i]->transform()->localPosition);
    EXPECT_NE(row[0], row[1]);
    EXPECT_NE(row[1], row[2]);
    EXPECT_EQ(log.Count(LogLevel::Error, "Environment 1 has a layout of 4 places for 5 figures"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Environment 2 has no layout for 3 figures"), 1);
}

TEST_F(Environments, AnUnknownEnvironmentLeavesTheBackdropButBringsTheFiguresIn) {
    LogCapture log;
    manager->SetUpEnvironment(Figures(2), 1);
    // Hidden by hand, so that an unknown id showing the backdrop again would be noticed.
    fightRoot->SetActive(false);
    manager->SetUpEnvironment(Figures(2), 99);
    // The same unknown id once more, this time without figures; the message must still be counted
    // only once.
    manager->SetUpEnvironment({}, 99);
    EXPECT_EQ(log.Count(LogLevel::Error, "No environment is found by the id of: 99"), 1);
    EXPECT_EQ(manager->loadingEnvironment, nullptr);
    EXPECT_FALSE(fightRoot->activeSelf());
    EXPECT_EQ(fightMaterial->mainTexture(), "Backdrop1");
    // Index 2 is the first figure of the second batch, the one brought in with the unknown id.
    EXPECT_EQ(figures[2]->transform()->parent(), manager->transform());
    EXPECT_NE(figures[2]->transform()->localPosition, (Vector3{1000, 1000, 1000}));
    // A cut-scene page with an unknown id is silent.
    manager->SetUpEnvironmentForCutscene(98, {});
    // Counts the lines of each level, so the cut-scene call cannot have logged anything of its
    // own.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Environments, OnlyAFightSetsTheOutdoorFlagThatStartsTheStreetAmbience) {
    audio_test::AudioRig rig = audio_test::MakeAudio([](AudioManager& a) { a.carPass = {"Car1"}; });
    manager->SetUpEnvironment(Figures(1), 1);
    // This record is an indoor one, yet the flag must keep the value that the fight before it set.
    manager->SetUpEnvironmentForCutscene(20, {0, 3, 0});
    EXPECT_TRUE(manager->isOutideEnvironment);
    EXPECT_TRUE(cutsceneRoot->activeSelf());
    EXPECT_EQ(cutsceneRoot->transform()->localPosition, (Vector3{0, 3, 0}));
    EXPECT_EQ(cutsceneMaterial->mainTexture(), "Backdrop20");
    EXPECT_EQ(manager->cutSceneEnvironment, table->environments[2]);

    manager->MoveEnvironmentOnScreen();
    EXPECT_EQ(manager->transform()->position(), manager->onScreenPos);
    // On screen the manager is turned by 24 degrees about x and 180 about y, which also turns the
    // figures and backdrops under it.
    EXPECT_NEAR(manager->transform()->eulerAngles().x, 24, 1e-3);
    EXPECT_NEAR(manager->transform()->eulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(rig.audio->carPassRoutine.IsRunning());
    EXPECT_TRUE(rig.audio->shipPassRoutine.IsRunning());
    EXPECT_EQ(rig.ambient->clipName(), "Street");

    // Stopped by hand so that the checks below see only what the indoor fight starts, not what the
    // outdoor one left running.
    rig.audio->StopCarPassAmbience();
    rig.audio->StopShipPassAmbience();
    rig.audio->StopEnvironmentAmbience();
    manager->SetUpEnvironment(Figures(1), 2);
    manager->MoveEnvironmentOnScreen();
    EXPECT_FALSE(manager->isOutideEnvironment);
    EXPECT_FALSE(rig.audio->carPassRoutine.IsRunning());
    EXPECT_EQ(rig.ambient->clipName(), "") << "an environment without ambience plays none";
}

TEST_F(Environments, CleanUpHidesTheBackdropsAndTheLayoutMarkers) {
    GameObject* markers = GameObject::Create("LayoutMarkers");
    GameObject* variation = GameObject::Create("TwoPerps", markers->transform());
    GameObject* first = GameObject::Create("Place0", variation->transform());
    // Only the root and the place are listed, not the variation object between them, which is
    // still expected to be hidden. The second, empty variation has to be passed over without
    // trouble.
    manager->environmentLayout.push_back({markers, {LayoutVariations{{first}}, LayoutVariations{}}});
    manager->SetUpEnvironment(Figures(2), 1);
    manager->SetUpEnvironmentForCutscene(20, {});
    manager->CleanUpEnvironment();
    EXPECT_FALSE(markers->activeSelf());
    EXPECT_FALSE(variation->activeSelf());
    // The place keeps its own active flag and is out of sight only through its parents, so turning
    // those on again is enough to show it.
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(fightRoot->activeSelf());
    EXPECT_FALSE(cutsceneRoot->activeSelf());
}

}  // namespace
