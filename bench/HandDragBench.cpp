#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DebugManager.h"
#include "tests/support/HandWorld.h"

namespace {

using testsupport::ActionCard;
using testsupport::HandWorld;

// A perp of the fight beside the fixture's three: a collider tagged "Perp" and a glow.
void AddPerp(HandWorld& w, engine::Vector3 at) {
    auto* object = engine::GameObject::Create("ExtraPerp" + std::to_string(w.perps.size()));
    object->tag = "Perp";
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>();
    auto* perp = object->AddComponent<game::PerpManager>();
    auto* glow = engine::GameObject::Create("Glow", object->transform());
    glow->SetActive(false);
    perp->targetingGlow = engine::Ref(glow);
    perp->targetingGlowSprite = engine::Ref(glow->AddComponent<engine::SpriteRenderer>());
    w.fight.Enlist(perp, 1000, 0);
    w.perps.push_back(perp);
}

// One frame of a card held over the fight: four cards in hand, six perps, the pointer moving from one
// perp to another every frame, so each frame casts the drag's ray, follows the pointer and dims the
// glows of the perps not under the card.
void BM_DragFrameOverSixPerps(benchmark::State& state) {
    std::vector<std::shared_ptr<game::BaseCard>> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, game::CardEffect::EffectType::Damage, 5));
    HandWorld w(deck);
    for (const float x : {-2.5f, 0.5f, 2.5f}) AddPerp(w, {x, 1.2f, 0});
    game::DebugManager::Instance()->debug = false;
    const engine::Vector2 a = HandWorld::PointOf(*w.perps[0]->gameObject());
    const engine::Vector2 b = HandWorld::PointOf(*w.perps[4]->gameObject());
    w.Frame(HandWorld::PointOf(*w.Slot(0)->gameObject()), true);
    bool atA = false;
    for (auto _ : state) {
        atA = !atA;
        w.Frame(atA ? a : b, true);
    }
    if (!w.Slot(0)->isSelected) state.SkipWithError("the card was let go");
}
BENCHMARK(BM_DragFrameOverSixPerps);

}  // namespace
