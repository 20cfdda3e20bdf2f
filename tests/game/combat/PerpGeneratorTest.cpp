// Spawning perps, civilians and cutscene characters: the rig, the values scaled to the player's level,
// the clue card, the deck level, and what a missing record or template does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "game/combat/PerpGenerator.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/PerpDatabase.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/presentation/PerpCreator.h"
#include "tests/support/FightWorld.h"
#include "tests/support/PerpTables.h"

using namespace game;
using namespace testsupport;
using engine::LogCapture;
using engine::LogLevel;
using engine::Random;

namespace {

// The world supplies the player's level, the manager's lists and the encounter log, while the
// generator takes its records, decks and templates from what SetUp makes here.
struct Spawning : ::testing::Test {
    FightWorld world;
    PerpTables tables;
    PerpGenerator* generator = nullptr;
    PerpDatabase* perps = nullptr;

    void SetUp() override {
        tables.Card(PerpCard(1, CardEffect::EffectType::Damage, {4}));
        // Deck 0 with a single card is enough for every spawned perp to have a move to queue.
        tables.Deck(0, {1});
        perps = engine::GameObject::Create("Perps")->AddComponent<PerpDatabase>();
        // The two StandardCitizen records differ only in id and name, so a test can tell which of
        // them a search by type ends at.
        perps->basePerp = {Record(0, PerpType::StandardGeneric, "Generic"),
                           Record(1, PerpType::HeavyPunk, "Heavy"),
                           Record(2, PerpType::StandardCitizen, "First citizen"),
                           Record(3, PerpType::StandardCitizen, "Last citizen")};
        generator = engine::GameObject::Create("PerpGenerator")->AddComponent<PerpGenerator>();
        engine::GameObject* templates = engine::GameObject::Create("Templates", generator->transform());
        // Switched off before the rigs are made beneath it, so the templates serve for copying and
        // do not stand in the fight as perps themselves.
        templates->SetActive(false);
        generator->perpPrefab = Template("PerpRig", false, templates);
        generator->heavyPrefab = Template("HeavyPerpRig", true, templates);
        generator->characterPrefab = Template("CharacterRig", false, templates);
    }
    // The miss chance of 15 and the credit of 25 are not passed to any spawn call, so finding them
    // on a perp shows that they came from its record.
    static std::shared_ptr<BasePerp> Record(int id, PerpType type, std::string name) {
        auto record = std::make_shared<BasePerp>();
        record->id = id;
        record->perpType = type;
        record->perpName = std::move(name);
        record->perpMissChance = 15;
        record->arrestedCreditCount = 25;
        return record;
    }
    // The heavy flag is what tells a test which template a spawned perp was made from. The creator
    // is linked on the template itself, so a rig already has one when it is used.
    static engine::GameObject* Template(const char* name, bool heavy, engine::GameObject* parent) {
        engine::GameObject* rig = engine::GameObject::Create(name, parent->transform());
        auto* perp = rig->AddComponent<PerpManager>();
        auto* creator = rig->AddComponent<PerpCreator>();
        creator->isHeavyRig = heavy;
        perp->perpCreator = engine::Ref<PerpCreator>(creator);
        return rig;
    }
    // Keeps the arguments that the tests vary and fixes the others, among them the mission name,
    // which is passed for patrol perps as well. The result is null when nothing could be spawned.
    PerpManager* Spawn(int index, PerpType type, int hp, int ap, int courage, bool story, int deckLevel = 0,
                       int recordId = 0) {
        return generator->GetPerpsForEncounter(index, type, Gender::Male, hp, ap, 0, courage, false, story,
                                               deckLevel, false, "Mission name", recordId, {}, true);
    }
};

TEST_F(Spawning, ValuesGrowWithThePlayersLevelOutsideStoriesAndAnUnarmouredPerpStaysSo) {
    struct Case {
        int level;
        bool story;
        int ap;
        int health, armour, courage;
    };
    // Level 1 adds nothing, and level 5 adds 10 to each value: health 40 to 50, armour 10 to 20,
    // courage 50 to 60. Armour of 0 is not raised, and a story perp at level 5 keeps the values it
    // was given.
    for (const Case& c : {Case{1, false, 10, 40, 10, 50}, Case{5, false, 10, 50, 20, 60},
                          Case{5, false, 0, 50, 0, 60}, Case{5, true, 10, 40, 10, 50}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.story ? " story" : ""));
        world.player->level = c.level;
        PerpManager* perp = Spawn(0, PerpType::StandardGeneric, 40, c.ap, 50, c.story);
        ASSERT_NE(perp, nullptr);
        EXPECT_EQ(perp->maxHealth, c.health);
        EXPECT_EQ(perp->maxArmour, c.armour);
        EXPECT_EQ(perp->maxCourageCount, c.courage);
        EXPECT_EQ(perp->currentCourageCount, c.courage);
        EXPECT_EQ(perp->perpMissChance, 15);
    }
    world.player->level = 5;
    // The call names no courage, yet the civilian ends at 60, which is where a perp given 50
    // stands at level 5. Health grows from 20 to 30 in the same way.
    PerpManager* civilian =
        generator->GetCivilianForEncounter(4, PerpType::StandardCitizen, Gender::Female, 20, 0);
    ASSERT_NE(civilian, nullptr);
    EXPECT_EQ(civilian->maxHealth, 30);
    EXPECT_EQ(civilian->maxArmour, 0);
    EXPECT_EQ(civilian->maxCourageCount, 60);
    EXPECT_TRUE(civilian->isCivilian);
    // With no deck, the civilian has no move to choose.
    EXPECT_TRUE(civilian->perpDeck.empty());
    EXPECT_EQ(civilian->perp->perpName, "Last citizen") << "the last record of the type";
}

TEST_F(Spawning, APerpIsSetUpReadyToFightWithItsFirstMoveQueued) {
    PerpManager* perp = Spawn(3, PerpType::StandardGeneric, 40, 0, 50, false);
    ASSERT_NE(perp, nullptr);
    EXPECT_EQ(perp->id, 3);
    EXPECT_EQ(perp->arrestCreditCount, 25);
    EXPECT_EQ(perp->transform()->position(), (engine::Vector3{1000, 0, 0}));
    EXPECT_TRUE(perp->canAct);
    // Only the range is checked, as the voice may be any from 0 to 4.
    EXPECT_GE(perp->voiceOverVoice, 0);
    EXPECT_LE(perp->voiceOverVoice, 4);
    // No test code calls PickCard here, so the spawn itself has set up the deck and chosen the
    // first move.
    ASSERT_EQ(world.manager->moves.size(), 1u);
    EXPECT_EQ(world.manager->moves[0]->originPerp.GetObject(), perp);
    ASSERT_EQ(world.manager->generatedPerps.size(), 1u);
    EXPECT_EQ(world.manager->generatedPerps[0].GetObject(), perp);
    EXPECT_FALSE(perp->perpCreator->isHeavyRig);
    // Record 1 is the HeavyPunk one; the type given with it decides that the heavy template is
    // used.
    EXPECT_TRUE(Spawn(4, PerpType::HeavyPunk, 90, 30, 60, false, 0, 1)->perpCreator->isHeavyRig);
    // Set up again, it is still subscribed to courage changes once.
    perp->SetUpPerpConfig(40, 0, 50, false);
    // One subscription takes 50 to 45, and a second would take it to 40. The last argument makes
    // the change apply whatever the move, so an empty move will do.
    CourageChangeEvent::CourageHasChanged(-5, std::make_shared<Move>(), AreaOfEffect::All, true);
    EXPECT_EQ(perp->currentCourageCount, 45);
}

TEST_F(Spawning, TheRigFollowsThePerpsType) {
    using T = PerpType;
    for (T type : {T::StandardGeneric, T::StandardRobot, T::StandardProfessional, T::StandardScientist,
                   T::StandardCitizen})
        EXPECT_TRUE(PerpGenerator::IsStandardRig(type)) << engine::EnumName(type);
    // Anything that is not one of the standard types is refused, including NotSet and a bare
    // number cast to the type.
    for (T type : {T::NotSet, T::HeavyRobot, T::HeavyPunk, T::HeavyBrute, static_cast<T>(19)})
        EXPECT_FALSE(PerpGenerator::IsStandardRig(type)) << static_cast<int>(type);
}

TEST_F(Spawning, AClueCardIsRolledOutsideStoriesAndEveryPerpOfTheFirstPatrolCarriesOne) {
    struct Case {
        float roll;
        bool firstPatrol;
        bool clue;
    };
    // The roll wins up to and including 50, so 50.01 already loses. The last case loses with 99
    // and has its clue from being the first patrol.
    for (const Case& c : {Case{50.0f, false, true}, Case{50.01f, false, false}, Case{99, true, true}}) {
        SCOPED_TRACE(c.roll);
        // Emptied for each case, or the search below could find the line of an earlier perp that
        // also had index 0.
        world.output->encounterLogList.clear();
        // A first patrol needs both settings: the player comes from the new tutorial and has not
        // yet done the patrol one.
        engine::Preferences::SetInt("IsFromNewTutorial", c.firstPatrol ? 1 : 0);
        engine::Preferences::SetInt("HasDoneNewPatrolTutorial", 0);
        Random::ScriptFloats({c.roll});
        PerpManager* perp = Spawn(0, PerpType::StandardGeneric, 40, 0, 50, false);
        EXPECT_EQ(perp->hasClueCard, c.clue);
        // Worked out from the roll and not from the expected clue: in the first-patrol case the
        // log says False although the perp does carry a clue.
        const bool rolled = c.roll <= 50;
        EXPECT_GE(world.FindLog(std::string("Perp 0 has clue card = ") + (rolled ? "True" : "False")), 0)
            << "the log shows the roll";
    }
    // 99 would lose the roll, so the clue that the story perp carries does not come from it.
    Random::ScriptFloats({99});
    EXPECT_TRUE(Spawn(0, PerpType::StandardGeneric, 40, 0, 50, true)->hasClueCard) << "a story's flag";
}

TEST_F(Spawning, TheDeckLevelAndTheNameComeFromTheStoryOnly) {
    PerpManager* story = Spawn(0, PerpType::StandardGeneric, 40, 0, 50, true, 10);
    EXPECT_EQ(story->thisPerpDeckLevel, 10);
    EXPECT_TRUE(story->perpDeckLevelSet);
    EXPECT_EQ(story->thisPerpName, "Mission name");
    // Neither 0 nor -1 counts as a deck level: the perp stays at 1 and is marked as not set, so
    // level 1 alone does not show whether a story chose it.
    for (int level : {0, -1}) {
        PerpManager* perp = Spawn(1, PerpType::StandardGeneric, 40, 0, 50, false, level);
        EXPECT_EQ(perp->thisPerpDeckLevel, 1);
        EXPECT_FALSE(perp->perpDeckLevelSet);
        // The mission name was passed here as well, but outside a story the record's name is used.
        EXPECT_EQ(perp->thisPerpName, "Generic");
    }
}

TEST_F(Spawning, AMissingRecordOrRigSpawnsNothingWithALogLine) {
    LogCapture log;
    // No record has the id 77, so the lookup fails although the type has a template.
    EXPECT_EQ(Spawn(0, PerpType::StandardGeneric, 40, 0, 50, false, 0, 77), nullptr);
    // Record 1 is present, so with the heavy template taken away the rig is the only thing the
    // next spawn lacks.
    generator->heavyPrefab.Reset();
    EXPECT_EQ(Spawn(1, PerpType::HeavyPunk, 40, 0, 50, false, 0, 1), nullptr);
    EXPECT_EQ(generator->GetCivilianForEncounter(2, PerpType::StandardJudge, Gender::Male, 20, 0), nullptr);
    // A failed spawn must not leave an entry behind, since the fight would count it as a perp.
    EXPECT_TRUE(world.manager->generatedPerps.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "no perp record has the id 77"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "No rig set for instantiation of perptype: HeavyPunk"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no perp record is of the civilian type StandardJudge"), 1);
}

TEST_F(Spawning, CutsceneCharactersStandWhereTheyAreToldAndTheLastArmouryItemGoesToTheNextPerp) {
    auto* armoury = engine::GameObject::Create("Armoury")->AddComponent<ArmouryDatabase>();
    // Two entries share the name Knife and differ only by id, so the test can see which one the
    // search keeps.
    for (int id : {0, 1}) {
        auto item = std::make_shared<BaseArmoury>();
        item->id = id;
        item->name = WeaponName::Knife;
        item->armouryType = ArmouryType::Weapon;
        armoury->baseArmoury.push_back(item);
    }
    PerpManager* character = generator->GetCharacterForCutscene(
        PerpType::StandardGeneric, Gender::Male, ArmouryType::Weapon, WeaponName::Knife, {1, 2, 3},
        {0, 90, 0}, 0, PerpPose::KnifeIdle, {});
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->transform()->position(), (engine::Vector3{1, 2, 3}));
    // Characters have a list of their own, apart from the perps of the fight.
    ASSERT_EQ(world.manager->generatedCharacters.size(), 1u);
    EXPECT_TRUE(world.manager->generatedPerps.empty());
    EXPECT_TRUE(world.manager->moves.empty()) << "a character neither fights nor chooses";
    EXPECT_EQ(generator->armouryItem, armoury->baseArmoury[1]) << "the last entry of that name";
    // The generator keeps the item found last between calls. A search without a match changes
    // nothing, so a caller cannot take the field as the answer to its own request.
    generator->GetItemForEncounter(ArmouryType::Weapon, WeaponName::Bat);
    EXPECT_EQ(generator->armouryItem, armoury->baseArmoury[1]) << "no match keeps the previous entry";
    // The kept item goes to the next perp spawned, here the knife that was looked up for the
    // cutscene, so the order of item searches and spawns matters.
    EXPECT_EQ(Spawn(0, PerpType::StandardGeneric, 40, 0, 50, false)->weaponGiven, armoury->baseArmoury[1]);
    // No character can be made for the type NotSet, and the caller gets null, as with a failed
    // perp spawn.
    EXPECT_EQ(generator->GetCharacterForCutscene(PerpType::NotSet, Gender::Male, ArmouryType::Weapon,
                                                 WeaponName::Knife, {}, {}, 0, PerpPose::None, {}),
              nullptr);
}

}  // namespace
