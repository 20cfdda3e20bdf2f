/*
 * Checks that the shipped sounds, environments and effects cover what the game's tables ask of
 * them. The fixture loads "Data" and derives from the chapter and code alert tables how many
 * figures a scene must hold. The tests compare those demands with the loaded assets: clip names
 * against the asset store, figure counts against environment layouts, and perp and target counts
 * against the effect lists. Scenes are loaded additively where the tables in "Data" are still
 * needed, while one test replaces "Data" on purpose to see what survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/presentation/AudioCaptions.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/EnvironmentDatabase.h"
#include "game/presentation/EnvironmentGrenadeController.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/MuzzleFlashManager.h"

using namespace engine;
using namespace game;

namespace {

// Every clip field of a reflected component: its name and the clip names it holds.
struct ClipFields {
    // A single-clip field is stored as a list of one even when its name is empty, so an unassigned
    // clip stays visible to the test. A list field is stored as it is and may be empty.
    std::vector<std::pair<std::string, std::vector<std::string>>> fields;
    template <class F>
    void operator()(const char* name, F& f) {
        // The branch is chosen at compile time from the field's exact type. Fields of other types
        // match neither branch and are dropped, so the visitor can be run over the whole
        // component.
        if constexpr (std::is_same_v<F, std::string>)
            fields.push_back({name, {f}});
        else if constexpr (std::is_same_v<F, std::vector<std::string>>)
            fields.push_back({name, f});
    }
};

// The shipped start-up scenes as the game keeps them, and the encounter's presentation.
struct PresentationContent : ::testing::Test {
    Engine e;
    LogCapture log;
    AudioManager* audio = nullptr;
    EnvironmentDatabase* environments = nullptr;

    void SetUp() override {
        // Comes before the scene load, because a preference decides which chapter table "Data"
        // brings in. The in-memory store keeps the player's saved settings out of the test.
        Preferences::OpenInMemory();
        RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        audio = AudioManager::Instance();
        environments = EnvironmentDatabase::Instance();
        ASSERT_NE(audio, nullptr);
        ASSERT_NE(environments, nullptr);
    }

    // The most figures a chapter's fight or a code alert's wave puts in the scene at once, and the most
    // perps an encounter spawns in all.
    int MostFiguresAtOnce() const {
        // Perps and civilians are added together, as both take up places: a fight with two perps
        // and one civilian counts as 3. Empty tables give 0.
        int most = 0;
        for (const auto& chapter : EncounterDatabase::Instance()->encounters)
            for (const Chapters& fight : chapter->scenario.chapters)
                most = std::max(
                    most, static_cast<int>(fight.numberOfPerps.size() + fight.numberOfCivilians.size()));
        return most;
    }
    // The upper bound of a code alert's perp amount is exclusive, hence the minus one: a maximum
    // of 5 means at most 4 perps. The layout test steps through the same range with a strict
    // less-than.
    static int MostPerpsOfACodeAlert() {
        int most = 0;
        for (const auto& code : CodeDatabase::Instance()->baseCode)
            for (const CodeDetails& d : code->code.codeDetails) most = std::max(most, d.maxPerpAmount - 1);
        return most;
    }
    // Checks the layouts an environment offers for a given number of figures. A fatal failure in
    // here leaves only this helper, so the caller goes on with its next environment or count.
    void ExpectLayouts(const BaseEnvironment& env, int figures, const std::string& where) const {
        SCOPED_TRACE(where + ", environment " + std::to_string(env.id) + ", " + std::to_string(figures) +
                     " figures");
        // Counts of 1, 2 and 3 have their own layout family and all others use the one for four. A
        // count of 0 therefore lands there too and merely needs the family not to be empty.
        const auto& family = figures == 1   ? env.onePerpPositions
                             : figures == 2 ? env.twoPerpPositions
                             : figures == 3 ? env.threePerpPositions
                                            : env.fourPerpPositions;
        EXPECT_EQ(env.environmentType, EnvironmentType::FightScene);
        ASSERT_FALSE(family.empty());
        // The demand is capped at four places: with 5 figures a layout of 4 positions is enough,
        // and with 3 figures it needs at least 3.
        for (const PerpLayoutPosition& layout : family)
            EXPECT_GE(layout.perpPositions.size(), static_cast<size_t>(std::min(figures, 4)));
    }
};

TEST_F(PresentationContent, EverySoundTheTablesNameIsAClipWithItsLength) {
    // Looks at the messages from loading the scene, before any clip is looked up.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    ClipFields clips;
    // Reflection calls the collector with the name and value of the component's fields, so a newly
    // reflected clip field is tested without being listed here.
    audio->Reflect(clips);
    // Guards against a pass with nothing tested: if the collector matched few or no fields, the
    // loop below would have little to fail on.
    EXPECT_GT(clips.fields.size(), 200u);
    for (const auto& [field, names] : clips.fields) {
        SCOPED_TRACE(field);
        // An empty list fails here, while a list holding an empty name fails in the inner loop.
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            ASSERT_FALSE(name.empty()) << "an unassigned clip";
            auto clip = Assets::Current().FindClip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0) << name;
        }
    }
    // The interrogation takes: one per line of the stance, in line order.
    EXPECT_EQ(audio->korvanPolygraphIntimidate.size(), 5u);
    EXPECT_EQ(audio->korvanFistIntimidate.size(), 5u);
    EXPECT_EQ(audio->korvanMK2Intimiadate.size(), 10u);
    EXPECT_EQ(audio->korvanNightstickIntimidate.size(), 5u);
    for (const auto& env : environments->environments) {
        // An environment may leave its ambient sound empty. Only a name that is given has to lead
        // to a clip.
        if (!env->environmentAmbientSfx.empty()) {
            EXPECT_NE(Assets::Current().FindClip(env->environmentAmbientSfx), nullptr) << env->id;
        }
    }
    for (const auto& card : CardDatabase::Instance()->cards) {
        // Voice clips are optional in the same way, so cards without one are passed over.
        if (!card->korvanVOClip.empty()) {
            EXPECT_NE(Assets::Current().FindClip(card->korvanVOClip), nullptr) << card->cardName;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(PresentationContent, TheServiceIsKeptAliveWithItsSevenSourcesAndItsCaptions) {
    // Collects the addresses of the source references, so the loop tests the component's own
    // fields.
    for (const auto* source : {&audio->musicAudioSource, &audio->secondaryMusicAudioSource,
                               &audio->sfxAudioSource, &audio->ambientAudioSource, &audio->loopingAudioSource,
                               &audio->loopingSfxAudioSource, &audio->voAudioSource})
        EXPECT_TRUE(*source);
    // Read before the first frame runs, so the clip must already be set when the scene has loaded.
    EXPECT_EQ(audio->musicAudioSource->clipName(), audio->mainMenuMusic) << "the menu music starts by itself";
    // The curve has to run from exactly 0 to exactly 1, so that a fade starts and ends at its full
    // extremes.
    EXPECT_EQ(audio->crossFadeCurve.Evaluate(0), 0.0f);
    EXPECT_EQ(audio->crossFadeCurve.Evaluate(1), 1.0f);
    auto* captions = FindObjectOfType<AudioCaptions>();
    ASSERT_NE(captions, nullptr);
    EXPECT_TRUE(captions->musicCaption);
    EXPECT_TRUE(captions->soundCaption);
    e.RunFrames(1);
    ASSERT_TRUE(e.Scenes().LoadScene("Models"));  // unloads Data: the kept-alive objects stay
    // Comparing with the pointer from SetUp shows that the same object survived, not that a new
    // one took its place.
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_NE(EnvironmentDatabase::Instance(), nullptr);
}

TEST_F(PresentationContent, EveryEnvironmentAChapterOrCodeAlertNamesExistsWithPlacesForItsFigures) {
    for (const auto& chapter : EncounterDatabase::Instance()->encounters) {
        const std::string where = "chapter " + std::to_string(chapter->id);
        for (const Chapters& fight : chapter->scenario.chapters) {
            auto env = environments->FindByID(fight.environmentID);
            // Fatal, because the environment is dereferenced on the next step.
            ASSERT_NE(env, nullptr) << where << ": environment " << fight.environmentID;
            ExpectLayouts(*env, static_cast<int>(fight.numberOfPerps.size() + fight.numberOfCivilians.size()),
                          where);
        }
        // Cutscene pages need their environment to exist but show no fight, so neither its type
        // nor its layouts are tested.
        for (const Stage& stage : chapter->stages)
            for (const Cutscene& page : stage.cutscene)
                EXPECT_NE(environments->FindByID(page.environmentID), nullptr)
                    << where << ": cutscene environment " << page.environmentID;
    }
    for (const auto& code : CodeDatabase::Instance()->baseCode)
        for (const CodeDetails& d : code->code.codeDetails)
            for (int id : d.environmentIdentifiers) {
                const std::string where = "code alert " + code->code.name;
                auto env = environments->FindByID(id);
                ASSERT_NE(env, nullptr) << where << ": environment " << id;
                EXPECT_FALSE(env->environmentNames.names.empty()) << "the map names the place";
                // A range of 1 to 4 tests 1, 2 and 3 figures, since the maximum is exclusive.
                for (int n = d.minPerpAmount; n < d.maxPerpAmount; ++n) ExpectLayouts(*env, n, where);
            }
    // Goes beyond the tables above: fight scenes that no chapter or alert names must also have
    // places for one to four figures.
    for (const auto& env : environments->GetEnvironmentsByType(EnvironmentType::FightScene))
        for (int n = 1; n <= 4; ++n) ExpectLayouts(*env, n, "every fight");
}

TEST_F(PresentationContent, TheEncounterAndHeroScenesHaveAnEffectForEverySlotTheyAreAskedFor) {
    // The larger of the two demands sets the list length: 3 figures in a chapter and 4 perps in an
    // alert would require 4 slots.
    const int perps = std::max(MostFiguresAtOnce(), MostPerpsOfACodeAlert());
    ASSERT_TRUE(e.Scenes().LoadScene("Encounter", LoadSceneMode::Additive));
    ASSERT_TRUE(e.Scenes().LoadScene("Models", LoadSceneMode::Additive));
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    auto* perpEffects = EffectsAgainstPerpHandler::Instance();
    ASSERT_NE(perpEffects, nullptr);
    // Lists of pointers to the handler's own lists, so one loop puts the same demands on them all.
    for (const auto* slots : {&perpEffects->punch,
                              &perpEffects->nightstick,
                              &perpEffects->kick,
                              &perpEffects->knife,
                              &perpEffects->lethalProjectile,
                              &perpEffects->stunProjectile,
                              &perpEffects->incendiary,
                              &perpEffects->hiEx,
                              &perpEffects->snubGun,
                              &perpEffects->handcuffs,
                              &perpEffects->chargedBash,
                              &perpEffects->fistOfKorvan,
                              &perpEffects->taserFist,
                              &perpEffects->armourPiercing,
                              &perpEffects->ricochet,
                              &perpEffects->knockedOut,
                              &perpEffects->criticalHit,
                              &perpEffects->deathBySingleShot,
                              &perpEffects->deathByBootKnife,
                              &perpEffects->deathByIncendiary,
                              &perpEffects->deathByHiEx}) {
        ASSERT_GE(static_cast<int>(slots->size()), perps);
        // Entries beyond the required number must be assigned as well, so a spare slot may not be
        // left empty.
        for (const auto& o : *slots) EXPECT_TRUE(o);
    }
    auto* korvan = EffectsAgainstKorvanHandler::Instance();
    ASSERT_NE(korvan, nullptr);
    EXPECT_TRUE(korvan->korvanScreenDamage && korvan->missedText && korvan->dodgedText);

    auto* manager = EnvironmentManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->environmentReferences.size(), 2u);
    for (const auto& backdrop : manager->environmentReferences) {
        EXPECT_TRUE(backdrop.rootObject);
        // Fatal, because the renderer's material is read on the next line.
        ASSERT_TRUE(backdrop.backgroundRenderer);
        EXPECT_NE(backdrop.backgroundRenderer->sharedMaterial(), nullptr);
    }
    auto* grenades = EnvironmentGrenadeController::Instance();
    ASSERT_NE(grenades, nullptr);
    EXPECT_TRUE(grenades->fragGrenade && grenades->chokeGrenade && grenades->concussionGrenade &&
                grenades->flashBangGrenade && grenades->empGrenade);
    auto* smoke = EnvironmentSmokeController::Instance();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->greenSmokeAlphaBlend && smoke->greenSmoke);

    // A dragged selection fires one flash per target.
    size_t targets = 0;
    // Finds the longest dragging damage list over all cards and levels. Levels, main effects and
    // dragging lists can each be absent, so the tests run from the outside in before the size is
    // read. Lists of 2 and 4 targets give 4.
    for (const auto& card : CardDatabase::Instance()->cards)
        if (card->cardLevel)
            for (const auto& level : *card->cardLevel)
                if (level && level->mainEffect && level->mainEffect->draggingDamage)
                    targets = std::max(targets, level->mainEffect->draggingDamage->size());
    auto* flashes = MuzzleFlashManager::Instance();
    ASSERT_NE(flashes, nullptr);
    // These lists need one flash per target, and at least one even if no card had dragging damage
    // and the count stayed 0.
    for (const auto* rapid :
         {&flashes->mk2RapidFire, &flashes->mk2StunShotRapidFire, &flashes->mk2IncendiaryRapidFire,
          &flashes->mk2HighExRapidFire, &flashes->mk2RicochetRapidFire, &flashes->mk2HotShotRapidFire,
          &flashes->mk2ArmourPiercingRapidFire, &flashes->arbitratorRapidFire,
          &flashes->arbitratorStunShotRapidFire, &flashes->arbitratorArmourPiercingRapidFire,
          &flashes->arbitratorIncendiaryRapidFire, &flashes->arbitratorHiExRapidFire,
          &flashes->snubGunRapidFire, &flashes->pikeronRapidFire})
        EXPECT_GE(rapid->size(), std::max<size_t>(targets, 1));
    EXPECT_TRUE(flashes->moveToObject && flashes->mk2SingleShot && flashes->slash);
}

}  // namespace
