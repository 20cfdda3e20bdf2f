// The character cels shown when a character card hits a perp, and the hero's head target with its
// benefit text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/ui/TextMesh.h"
#include "game/combat/PerpManager.h"
#include "game/hero/CharacterCardHandler.h"
#include "game/hero/PlayerHeadAnimController.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;

namespace {

engine::Ref<engine::GameObject> Hidden(const char* name) {
    auto* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return engine::Ref(object);
}

CharacterCardHandler* AddCels() {
    auto* cels = engine::GameObject::Create("Cels")->AddComponent<CharacterCardHandler>();
    cels->characterCardCamera = Hidden("CelCamera");
    cels->characterCelObject = Hidden("Cel");
    cels->vessaryAnimation = Hidden("Vessary");
    cels->grallokAnimation = Hidden("Grallok");
    return cels;
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object->activeSelf();
}

}  // namespace

// Only the two animated character cards show a cel, for one second; a second hit inside it joins the
// cel on show and both animations go when it closes.
TEST(CharacterCards, TheTwoAnimatedCharacterCardsShowACelForASecond) {
    FightWorld w;
    CharacterCardHandler* cels = AddCels();
    for (CharacterCardType other :
         {CharacterCardType::None, CharacterCardType::JudgeHollin, CharacterCardType::TechJudge}) {
        cels->TriggerCharacterCardAnimation(other);
        EXPECT_FALSE(Shown(cels->characterCelObject));
    }

    // A perp hit by a character card is where the cel comes from.
    PerpManager* perp = w.AddPerp(100, 0);
    auto move = std::make_shared<Move>();
    move->moveEffect->effectType = CardEffect::EffectType::CharacterCard;
    move->moveEffect->characterCardType = CharacterCardType::GrallokHeadbutt;
    move->moveEffect->effectValue = 10;
    perp->EffectedByCard(move);
    EXPECT_EQ(perp->nameplate->healthCount, 90);
    EXPECT_TRUE(Shown(cels->characterCardCamera));
    EXPECT_TRUE(Shown(cels->characterCelObject));
    EXPECT_TRUE(Shown(cels->grallokAnimation));

    w.engine->RunFor(0.5);
    cels->TriggerCharacterCardAnimation(CharacterCardType::VessaryPsiBlast);
    EXPECT_TRUE(Shown(cels->vessaryAnimation));
    w.engine->RunFor(0.45);
    EXPECT_TRUE(Shown(cels->characterCelObject));
    w.engine->RunFor(0.1);
    for (const auto& object : {cels->characterCardCamera, cels->characterCelObject, cels->vessaryAnimation,
                               cels->grallokAnimation})
        EXPECT_FALSE(Shown(object));
    EXPECT_FALSE(cels->celRoutine.IsRunning());

    cels->TriggerCharacterCardAnimation(CharacterCardType::VessaryPsiBlast);
    EXPECT_TRUE(Shown(cels->characterCelObject)) << "a later hit opens a cel of its own";
}

// The head target's state follows the card held for the hero: 1 while held, 2 when released on it and
// 0 when moved away.
TEST(PlayerHeadAnimController, TheHeadTargetFollowsTheHeldCard) {
    FightWorld w;
    auto* head = engine::GameObject::Create("Head")->AddComponent<PlayerHeadAnimController>();
    auto* animator = head->gameObject()->AddComponent<engine::Animator>();
    head->playerHeadAnim = engine::Ref(animator);
    head->HoveringOverHead();
    EXPECT_EQ(animator->GetInteger("State"), 1);
    head->ReleasedOverHead();
    EXPECT_EQ(animator->GetInteger("State"), 2);
    head->MovedFromHead();
    EXPECT_EQ(animator->GetInteger("State"), 0);
}

// A heal of 20 shows "+20" in green, rising from the start to the end and fading out. Armour then
// health in one pass run two routines on the one text: it shows the later value and colour, and the
// earlier routine's end hides it.
TEST(PlayerHeadAnimController, TheBenefitTextRisesAndFades) {
    FightWorld w;
    auto* head = engine::GameObject::Create("Head")->AddComponent<PlayerHeadAnimController>();
    auto* text = engine::GameObject::Create("Benefit")->AddComponent<engine::TextMesh>();
    text->gameObject()->SetActive(false);
    head->benefitText = engine::Ref(text);
    head->benefitTextDuration = 1;
    auto* from = engine::GameObject::Create("From");
    auto* to = engine::GameObject::Create("To");
    from->transform()->SetPosition({0, 0, 0});
    to->transform()->SetPosition({0, 3, 0});
    head->textStartPos = engine::Ref(from->transform());
    head->textEndPos = engine::Ref(to->transform());
    head->greenColour = {0, 1, 0, 1};
    head->blueColour = {0, 0, 1, 1};

    w.heroPlate->healthCount = 50;
    auto heal = std::make_shared<Move>();
    heal->moveEffect->effectType = CardEffect::EffectType::Health;
    heal->moveEffect->effectValue = 20;
    w.hero->TriggerCardEffect(heal);
    EXPECT_EQ(text->text, "+20");
    EXPECT_TRUE(text->gameObject()->activeSelf());
    w.engine->RunFor(0.5);
    EXPECT_NEAR(text->transform()->position().y, 1.5f, 0.11f);
    EXPECT_NEAR(text->color.a, 0.5f, 0.04f);
    EXPECT_EQ(text->color.g, 1);
    w.engine->RunFor(0.6);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(text->transform()->position().y, 3);
    EXPECT_FLOAT_EQ(text->color.a, 0);

    head->DisplayBenefitText(5, BenefitTextColour::Blue);
    w.engine->RunFor(0.4);
    head->DisplayBenefitText(7, BenefitTextColour::Green);
    EXPECT_EQ(text->text, "+7");
    EXPECT_EQ(text->color.g, 1);
    w.engine->RunFor(0.7);
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "the first routine's end hides the text";
}
