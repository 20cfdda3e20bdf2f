#pragma once
// A fight built in code, for tests and benchmarks: the managers that stay loaded across encounters,
// the hero with a plate, the presenters of the hero's moves, and perps added one by one. Header-only,
// so that the benchmarks can build the same fight.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "game/GameTypes.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/BaseCard.h"
#include "game/core/BasePerpCard.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "game/presentation/EnvironmentGrenadeController.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerpTargetingHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/presentation/ThrownWeaponManager.h"

namespace testsupport {

// A level row whose main effect is `type` of `value`.
inline std::shared_ptr<game::CardLevel> Level(game::CardEffect::EffectType type, int value,
                                              std::vector<game::SecondaryEffects> secondary = {}) {
    auto level = std::make_shared<game::CardLevel>();
    level->mainEffect->effectType = type;
    level->mainEffect->effectValue = value;
    level->secondaryEffects = std::move(secondary);
    return level;
}

// A perp card of one level: `damage` Damage at the hero, costing `moveCost` ticks on top of the base.
inline std::shared_ptr<game::BasePerpCard> PerpAttackCard(
    int moveCost, int damage, int missChance = 0, std::vector<game::SecondaryEffects> secondary = {}) {
    auto card = std::make_shared<game::BasePerpCard>();
    card->moveCost = moveCost;
    card->missChance = missChance;
    card->target = game::PerpTarget::Korvan;
    card->level = std::vector<std::shared_ptr<game::CardLevel>>{
        Level(game::CardEffect::EffectType::Damage, damage, std::move(secondary))};
    return card;
}

// A hero card of one level.
inline std::shared_ptr<game::BaseCard> HeroCard(int id, int moveCost, game::CardEffect::EffectType type,
                                                int value,
                                                game::EffectType delivery = game::EffectType::NotSet,
                                                game::AreaOfEffect area = game::AreaOfEffect::Single,
                                                std::vector<game::SecondaryEffects> secondary = {}) {
    auto card = std::make_shared<game::BaseCard>();
    card->id = id;
    card->moveCost = moveCost;
    card->effectType = delivery;
    card->areaOfEffect = area;
    card->cardLevel = std::vector<std::shared_ptr<game::CardLevel>>{Level(type, value, std::move(secondary))};
    return card;
}

class FightWorld {
public:
    std::unique_ptr<engine::Engine> engine;
    game::Player* player = nullptr;
    game::EncounterOutput* output = nullptr;
    game::EncounterManager* manager = nullptr;
    game::EncounterCore* core = nullptr;
    game::Encounter* encounter = nullptr;
    game::PlayerCharacterManager* hero = nullptr;
    game::NameplateManager* heroPlate = nullptr;
    game::PerspectiveCameraHandler* camera = nullptr;
    game::ThrownWeaponManager* thrown = nullptr;

    explicit FightWorld(uint64_t seed = 7, int heroHealth = 100, int heroArmour = 0,
                        engine::Engine::Options options = {}) {
        engine::Preferences::OpenInMemory();
        engine::Preferences::SetInt("Tutorial", 1);
        engine::Random::ClearScript();
        engine::Random::Seed(seed);
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine::GameObject::Create("DebugManager")->AddComponent<game::DebugManager>();
        player = engine::GameObject::Create("PlayerData")->AddComponent<game::Player>();
        player->korvanLevel = {{1, heroHealth, heroArmour, 100, 0}};
        output = engine::GameObject::Create("EncounterOutput")->AddComponent<game::EncounterOutput>();
        auto* managers = engine::GameObject::Create("EncounterManager");
        manager = managers->AddComponent<game::EncounterManager>();
        core = managers->AddComponent<game::EncounterCore>();
        manager->encounterCore = engine::Ref<game::EncounterCore>(core);
        encounter = engine::GameObject::Create("Encounter")->AddComponent<game::Encounter>();
        encounter->turnCounterText = engine::Ref<engine::Text>(
            engine::GameObject::Create("TurnCounter")->AddComponent<engine::Text>());
        manager->encounter = engine::Ref<game::Encounter>(encounter);
        auto* heroObject = engine::GameObject::Create("Hero");
        hero = heroObject->AddComponent<game::PlayerCharacterManager>();
        heroPlate = MakePlate(heroObject->transform(), true);
        hero->nameplate = engine::Ref<game::NameplateManager>(heroPlate);
        heroPlate->InitialiseNameplate(heroHealth, heroArmour, nullptr, true, game::PerpType::NotSet);
        camera = engine::GameObject::Create("Camera")->AddComponent<game::PerspectiveCameraHandler>();
        thrown = engine::GameObject::Create("Thrown")->AddComponent<game::ThrownWeaponManager>();
        manager->isPlaying = true;
    }

    ~FightWorld() {
        engine.reset();
        engine::Random::ClearScript();
    }

    FightWorld(const FightWorld&) = delete;
    FightWorld& operator=(const FightWorld&) = delete;

    // The first-person model whose ready animation ends the wait for the ready stance.
    game::ModelAnimationController* AddFirstPersonModel() {
        auto* model = engine::GameObject::Create("FpsKorvan");
        auto* controller = model->AddComponent<game::ModelAnimationController>();
        controller->isFpsKorvan = true;
        hero->fpsKorvanAnimController = engine::Ref<game::ModelAnimationController>(controller);
        return controller;
    }

    // The shipped hero models in place of the code-built thrown-weapon presenter: the first-person model
    // with its animator, props and glows, the thrown weapons and the muzzle flashes.
    game::ModelAnimationController* AddHeroModels() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Destroy(thrown->gameObject());
        engine->RunFrame();
        engine->Scenes().LoadScene("Models", engine::LoadSceneMode::Additive);
        thrown = game::ThrownWeaponManager::Instance();
        return hero->fpsKorvanAnimController.TryGet();
    }

    // A shipped rig on the perp, standard or heavy, playing `animation` looping.
    game::PerpCreator* AddRig(game::PerpManager* perp, bool heavy, const std::string& animation) {
        auto* rig = perp->gameObject()->AddComponent<engine::SkeletonAnimation>();
        rig->rig = heavy ? "PerpHeavy" : "PerpStandard";
        auto* creator = perp->gameObject()->AddComponent<game::PerpCreator>();
        creator->perpSkeleAnim = engine::Ref<engine::SkeletonAnimation>(rig);
        creator->isHeavyRig = heavy;
        perp->perpCreator = engine::Ref<game::PerpCreator>(creator);
        creator->ChangePerpAnimation(animation, true);
        return creator;
    }

    // The encounter's sound and hit feedback, as the encounter scene holds them.
    void AddFeedback() {
        auto* feedback = engine::GameObject::Create("Feedback");
        feedback->AddComponent<game::AudioManager>();
        feedback->AddComponent<game::EffectsAgainstKorvanHandler>();
        feedback->AddComponent<game::EffectsAgainstPerpHandler>();
        feedback->AddComponent<game::PerpTargetingHandler>();
        feedback->AddComponent<game::EnvironmentGrenadeController>();
        feedback->AddComponent<game::EnvironmentSmokeController>();
        feedback->AddComponent<game::EnvironmentCameraHandler>();
    }

    // A perp (or a test presenter standing in for one) with a plate, spawned as the fight's set-up
    // does: values and courage set up, hand dealt, able to act, counted when it has a deck.
    template <class P = game::PerpManager>
    P* AddPerp(int health, int armour, std::vector<std::shared_ptr<game::BasePerpCard>> deck = {},
               int courage = 100) {
        auto* object = engine::GameObject::Create("Perp" + std::to_string(manager->generatedPerps.size()));
        P* perp = object->AddComponent<P>();
        Enlist(perp, health, armour, std::move(deck), courage);
        return perp;
    }

    // A perp already in the scene, spawned into the fight as AddPerp spawns one.
    void Enlist(game::PerpManager* perp, int health, int armour,
                std::vector<std::shared_ptr<game::BasePerpCard>> deck = {}, int courage = 100) {
        perp->id = static_cast<int>(manager->generatedPerps.size());
        perp->perp = std::make_shared<game::BasePerp>();
        perp->perpDeck = std::move(deck);
        perp->ShuffleDeck();
        game::NameplateManager* plate = MakePlate(perp->transform(), false);
        perp->nameplate = engine::Ref<game::NameplateManager>(plate);
        perp->SetUpPerpConfig(health, armour, courage, false);
        plate->InitialiseNameplate(perp->maxHealth, perp->maxArmour, perp, false,
                                   game::PerpType::StandardGeneric);
        perp->canAct = true;
        manager->generatedPerps.emplace_back(perp);
        if (!perp->perpDeck.empty()) ++manager->perpCount;
    }

    // The hero's card released on a target: the card play makes and queues its move.
    game::MovePtr PlayHeroCard(const std::shared_ptr<game::BaseCard>& card,
                               game::PerpManager* target = nullptr,
                               std::vector<game::PerpManager*> selection = {}) {
        std::optional<std::vector<engine::Ref<game::PerpManager>>> picked;
        if (!selection.empty()) {
            picked.emplace();
            for (auto* p : selection) picked->emplace_back(p);
        }
        hero->PlayCard(card, target, std::move(picked));
        return hero->currentMove;
    }

    // A perp's attack on the hero queued with `count` ticks, as if the perp had chosen it.
    game::MovePtr QueuePerpMove(game::PerpManager* perp, int count, int damage = 5) {
        auto move = std::make_shared<game::Move>();
        move->moveCount = move->originalMoveCount = count;
        move->originPerp = engine::Ref<game::PerpManager>(perp);
        move->targetPlayer = engine::Ref<game::PlayerCharacterManager>(hero);
        move->moveEffect->effectType = game::CardEffect::EffectType::Damage;
        move->moveEffect->effectValue = damage;
        perp->selectedMove = move;
        perp->nameplate->ShowMoveCount(std::to_string(count));
        manager->AddMove(move, false);
        return move;
    }

    const std::vector<std::string>& Log() const { return output->encounterLogList; }
    int CountLog(std::string_view line) const {
        int n = 0;
        for (const auto& l : output->encounterLogList) n += l == line;
        return n;
    }
    // Position of the first line equal to `line` at or after `from`; -1 when there is none.
    int FindLog(std::string_view line, int from = 0) const {
        for (int i = from; i < static_cast<int>(output->encounterLogList.size()); ++i)
            if (output->encounterLogList[i] == line) return i;
        return -1;
    }
    std::string MoveCountShown(const game::NameplateManager& plate) const {
        return plate.moveCountText->text;
    }

    // Runs frames until the core routine has ended; false when it still ran after `limitSeconds`.
    bool RunUntilIdle(double limitSeconds = 120) {
        return engine->RunUntil([this] { return !manager->korvanPlayedCard; }, limitSeconds);
    }

private:
    static game::NameplateManager* MakePlate(engine::Transform* parent, bool isKorvan) {
        auto* object = engine::GameObject::Create("Plate", parent);
        auto* plate = object->AddComponent<game::NameplateManager>();
        plate->isKorvan = isKorvan;
        auto label = [&](const char* name) {
            return engine::Ref<engine::TextMesh>(
                engine::GameObject::Create(name, object->transform())->AddComponent<engine::TextMesh>());
        };
        plate->moveCountText = label("MoveCount");
        plate->healthText = label("Health");
        plate->armourText = label("Armour");
        return plate;
    }
};

}  // namespace testsupport
