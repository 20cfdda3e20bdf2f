/*
 * Checks how the cards are placed and moved on screen: their scale and position by screen shape,
 * the tilt of a dragged object, and the tap catcher behind the card info tab. The first two tests
 * need only a bare engine and set the component's values by hand. The last uses a full HandWorld,
 * because the tap has to travel from the screen through the catcher to the deck manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "game/hero/CardInfoInteractionBehaviour.h"
#include "game/hero/CardScreenScaler.h"
#include "game/hero/DragRotator.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "tests/support/HandWorld.h"

using namespace game;

// The heights are about 2.17, 1.78 and exactly 2 times the widths. Only the first counts as tall,
// so a screen of 2 to 1 still takes the default values.
TEST(CardScreenScaler, TallScreensTakeTheirOwnScaleAndPlace) {
    struct Case {
        int width, height;
        bool tall;
    };
    for (const Case c : {Case{1125, 2436, true}, Case{1080, 1920, false}, Case{1000, 2000, false}}) {
        engine::Engine e;
        // The resolution is set before the copy is made, because the scaler picks its values as
        // the object comes to life.
        engine::Screen::SetResolution(c.width, c.height);
        // Made from a template, as a scene makes it: the values are there when it is created.
        auto* scaler = engine::GameObject::Create("Template")->AddComponent<CardScreenScaler>();
        scaler->appleIphoneXScale = 0.8f;
        scaler->appleIphoneXPos = {0, 1, 0};
        scaler->defaultScale = 1.0f;
        scaler->defaultPos = {0, -1, 0};
        engine::GameObject* object = engine::Instantiate(scaler->gameObject());
        // Only the copy is checked; the template got its component before its values were filled
        // in.
        EXPECT_EQ(object->transform()->localScale, engine::Vector3::One() * (c.tall ? 0.8f : 1.0f))
            << c.width;
        EXPECT_EQ(object->transform()->localPosition, (engine::Vector3{0, c.tall ? 1.0f : -1.0f, 0}))
            << c.width;
    }
}

// Tilt comes from how far the object moved since the last frame, times forceMultiplier: vertical
// motion gives pitch, horizontal motion gives roll. Each axis is held to its limits and eases back
// to zero on its own.
TEST(DragRotator, AMovedObjectTiltsWithinItsLimitsAndSpringsBack) {
    engine::Engine e;
    auto* settings = engine::GameObject::Create("Tilt");
    auto* pitch = settings->AddComponent<DragRotatorAxisInfo>();
    pitch->forceMultiplier = 10;
    pitch->minDegrees = -30;
    pitch->maxDegrees = 30;
    pitch->resetSeconds = 1;
    auto* roll = engine::GameObject::Create("Roll")->AddComponent<DragRotatorAxisInfo>();
    roll->forceMultiplier = 10;
    roll->minDegrees = -30;
    roll->maxDegrees = 30;
    roll->resetSeconds = 1;
    auto* info = settings->AddComponent<DragRotatorInfo>();
    info->pitchInfo = engine::Ref(pitch);
    info->rollInfo = engine::Ref(roll);
    auto* card = engine::GameObject::Create("Card");
    auto* rotator = card->AddComponent<DragRotator>();
    rotator->m_info = engine::Ref(info);

    // A few frames at rest let the rotator settle on its starting position, so the first move is
    // measured from there.
    e.RunFrames(3);
    EXPECT_EQ(rotator->pitchDeg, 0.0f) << "at rest it keeps its rest orientation";
    // 2 units times 10 is 20 degrees, inside the limit of 30.
    card->transform()->localPosition = {0, 2, 0};
    e.RunFrame();
    EXPECT_GT(rotator->pitchDeg, 10.0f);
    EXPECT_LT(rotator->pitchDeg, 20.0f) << "up to 20 degrees, less that frame's spring-back";
    EXPECT_EQ(rotator->rollDeg, 0.0f);
    const float tilted = rotator->pitchDeg;
    e.RunFrame();
    EXPECT_LT(rotator->pitchDeg, tilted);

    // Motion under the threshold adds nothing; the spring-back goes on.
    card->transform()->localPosition = {0.005f, 2, 0};
    // The shift is 0.005 sideways with the height unchanged, so roll must stay at exactly zero
    // while pitch goes on falling.
    const float before = rotator->pitchDeg;
    e.RunFrame();
    EXPECT_LT(rotator->pitchDeg, before);
    EXPECT_EQ(rotator->rollDeg, 0.0f);
    // Three times resetSeconds, long enough for the tilt to die away to within 0.01 degrees.
    e.RunFor(3);
    EXPECT_NEAR(rotator->pitchDeg, 0.0f, 0.01f);

    // A big move is held to the limit: 10 units would be 100 degrees.
    card->transform()->localPosition = {-10, 2, 0};
    e.RunFrame();
    // Moving left gives a positive roll. The lower bound of 20 leaves room for the spring-back of
    // the same frame.
    EXPECT_LE(rotator->rollDeg, 30.0f);
    EXPECT_GT(rotator->rollDeg, 20.0f);
}

// The catcher is a collider that is active only while the tab shows. Entering the tab's animation
// state turns it on, and a tap on it closes the tab and turns it off again.
TEST(CardInfoInteractionBehaviour, WhileTheTabShowsATapAnywhereClosesIt) {
    testsupport::HandWorld w(std::vector<std::shared_ptr<BaseCard>>{
        testsupport::ActionCard(1, CardEffect::EffectType::Damage, 5),
        testsupport::ActionCard(2, CardEffect::EffectType::Damage, 5),
        testsupport::ActionCard(3, CardEffect::EffectType::Damage, 5),
        testsupport::ActionCard(4, CardEffect::EffectType::Damage, 5),
        testsupport::ActionCard(5, CardEffect::EffectType::Damage, 5),
        testsupport::ActionCard(6, CardEffect::EffectType::Damage, 5)});
    // A catcher over the whole card view, in front of the cards.
    auto* catcherObject = engine::GameObject::Create("TapCatcher");
    catcherObject->transform()->SetPosition({0, -20, -5});
    // Centred at height -20, it covers x from -10 to 10 and y from -35 to -5.
    catcherObject->AddComponent<engine::BoxCollider2D>()->size = {20, 30};
    auto* catcher = catcherObject->AddComponent<ScreenCollider>();
    catcherObject->SetActive(false);
    w.fight.camera->screenCollider = engine::Ref(catcher);

    w.TapSlot(0);
    ASSERT_TRUE(w.decks->cardInfoVisible);
    // The state behaviour is called directly, so the test doesn't depend on an animator reaching
    // that state.
    CardInfoInteractionBehaviour showing;
    showing.OnStateEnter(*w.decks->cardInfoAnim);
    EXPECT_TRUE(catcherObject->activeSelf());
    EXPECT_EQ(catcher->currentState, ScreenColliderState::CardInfo);

    // The tap must close the tab and also clear the catcher's state, or the catcher would go on
    // taking taps meant for the cards.
    app::Tap({900, 1700});
    EXPECT_FALSE(w.decks->cardInfoVisible);
    EXPECT_FALSE(catcherObject->activeSelf());
    EXPECT_EQ(catcher->currentState, ScreenColliderState::NotSet);

    // The tab's last state takes the catcher away.
    catcher->EnableScreenCollider(ScreenColliderState::CardInfo);
    // The tap has already hidden the catcher, so it is switched on again by hand to show that the
    // final state alone removes it.
    CardInfoInteractionBehaviour last;
    last.isFinalAnim = true;
    last.OnStateEnter(*w.decks->cardInfoAnim);
    EXPECT_FALSE(catcherObject->activeSelf());
}
