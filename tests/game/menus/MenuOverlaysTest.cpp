// The main menu's three overlays in the shipped scenes, paced by their own animations: the level-up
// shown when a results screen closes, the commendation reward, and the cards of an opened pack.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/results/CommendationRewardHooks.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using encountertest::Active;
using progresstest::ProgressWorld;

namespace {

int Stage(const ProgressWorld& w) {
    return w.menu->packResultAnim->GetInteger("State");
}

// A card of the test's own, with one level that needs 10 experience.
std::shared_ptr<BaseCard> Card(int id, CardType type, CardEffect::EffectType effect = CardEffect::EffectType::Damage) {
    auto card = std::make_shared<BaseCard>();
    card->id = id;
    card->cardName = "Card " + std::to_string(id);
    card->cardType = type;
    card->cardRarity = CardRarity::Epic;
    auto level = std::make_shared<CardLevel>();
    level->mainEffect = std::make_shared<CardEffect>();
    level->mainEffect->effectType = effect;
    level->xpNeededForNextLevel = 10;
    card->cardLevel = std::vector<std::shared_ptr<CardLevel>>{level};
    card->currentLevel = 1;
    return card;
}

// A level-up during the fight's results is announced as the results screen closes, with the level of
// that moment; the menu's buttons are out of reach until a tap closes it.
TEST(MenuOverlays, ALevelUpIsAnnouncedWhenTheResultsClose) {
    ProgressWorld w;
    auto chapter = w.Add(encountertest::TestChapter(900, {}));
    w.encounter->playingOnEasy = true;
    w.player->experience = w.player->xpNextLevel + 5;
    w.manager->resultData.xpEarned = 30;
    w.engine->RunFrame();  // the top bar takes the level
    ASSERT_EQ(w.player->level, 2);
    ASSERT_TRUE(w.menu->playLevelAnim);
    EXPECT_FALSE(Active(w.menu->levelUpObj));  // nothing shows while the results may be up

    VarnelsRewardsHandler::Instance()->StartVarnelResultVisuals(true, false, false, 900, false, false, false);
    for (int taps = 0; taps < 12 && Active(VarnelsRewardsHandler::Instance()->varnelsRewardObj); ++taps) {
        w.engine->RunFor(0.3);
        if (!w.Tap()) break;
    }
    w.engine->RunFor(0.3);
    ASSERT_FALSE(Active(VarnelsRewardsHandler::Instance()->varnelsRewardObj));
    ASSERT_TRUE(Active(w.menu->levelUpObj));
    EXPECT_EQ(w.menu->levelUpText->text, "2");
    EXPECT_FALSE(w.menu->rayCaster->enabled());
    EXPECT_FALSE(w.menu->playLevelAnim);  // taken as shown by the overlay's loop
    ASSERT_TRUE(w.Tap());
    w.engine->RunFor(0.5);
    EXPECT_FALSE(Active(w.menu->levelUpObj));
    EXPECT_TRUE(w.menu->rayCaster->enabled());
    EXPECT_FALSE(ScreenCollider::Current()->gameObject()->activeSelf());

    w.menu->CheckAndPlayLevelUpAnim();  // no new level: nothing to announce
    EXPECT_FALSE(Active(w.menu->levelUpObj));
}

// The reward's counter starts at 1 whatever it is given; its loop counts it to 0 and the overlay goes
// by itself, or at once when tapped.
TEST(MenuOverlays, TheCommendationRewardPlaysOutOrIsSkipped) {
    for (bool skip : {false, true}) {
        ProgressWorld w;
        MainMenuCanvas& m = *w.menu;
        m.commendationRewardObj->SetActive(true);
        m.SetCommendationRewardState(25);
        EXPECT_EQ(m.commendationRewardInt, 1);
        EXPECT_EQ(m.commendationRewardAnim->GetInteger("State"), 1);
        if (skip) {
            w.engine->RunFrame();
            engine::PointerEventData click;
            m.commendationRewardObj->GetComponentInChildren<SkipCommendationAnim>()->OnPointerClick(click);
            w.engine->RunFor(0.5);
        } else {
            w.engine->RunFor(0.8);
            EXPECT_EQ(m.commendationRewardInt, 0);
            EXPECT_TRUE(Active(m.commendationRewardObj));
            w.engine->RunFor(1.5);
        }
        EXPECT_FALSE(Active(m.commendationRewardObj)) << skip;
        EXPECT_EQ(m.commendationRewardInt, 0);
    }
}

// A pack of an action card, a trait, a grenade, an armour kit and an interrogation card: one stage each,
// in order, each shown alone and each ended by a tap; the special cards tinted by kind; then the end.
TEST(MenuOverlays, APackIsShownOneCardAStage) {
    ProgressWorld w;
    MainMenuCanvas& m = *w.menu;
    auto action = Card(900, CardType::Action);
    action->currentXpCount = 9;
    auto trait = Card(901, CardType::Trait);
    auto grenade = Card(902, CardType::SpecialAction);
    auto armour = Card(903, CardType::SpecialAction, CardEffect::EffectType::Armour);
    auto intimidate = Card(69, CardType::Interrogation);
    m.StartCardPackAnim({{action, 3}, {trait, 1}, {grenade, 2}, {armour, 4}, {intimidate, 2}});
    ASSERT_TRUE(Active(m.packResultAnimObj));
    EXPECT_EQ(Stage(w), 1);
    w.engine->RunFrames(2);
    EXPECT_TRUE(w.Shown("PackResults/ActionCard"));
    EXPECT_FALSE(w.Shown("PackResults/SpecialCard"));
    EXPECT_EQ(m.actionCardNameText->text, "Card 900");
    EXPECT_EQ(m.actionCardMultiplierText->text, "x3");
    EXPECT_EQ(m.actionCardRarity->text, "Epic");
    EXPECT_EQ(m.actionCardQuantityText->text, "7/10");  // counting from before the pack's copies
    w.engine->RunFor(2);
    EXPECT_EQ(m.actionCardQuantityText->text, "9/10");
    EXPECT_FLOAT_EQ(m.actionCardQuantityBar->transform()->localScale.x, 0.9f);
    EXPECT_FALSE(m.rayCaster->enabled());

    struct Next {
        int stage;
        const char* shown;
    } next[] = {{2, "PackResults/SpecialCard"},
                {2, "PackResults/SpecialCard"},
                {3, "PackResults/ArmourCard"},
                {6, "PackResults/InterrogationCard/Intimidate"},
                {-1, nullptr}};
    for (const Next& n : next) {
        ASSERT_TRUE(w.Tap()) << n.stage;
        w.engine->RunFor(0.5);
        EXPECT_EQ(Stage(w), n.stage);
        if (n.shown) {
            EXPECT_TRUE(w.Shown(n.shown)) << n.shown;
        }
        if (n.stage == 2) {
            const bool isTrait = m.packDuplicate.duplicateSelected == trait;
            const engine::Color tint = isTrait ? m.purpleSpecialCard : m.redActionCard;
            EXPECT_FLOAT_EQ(m.specialCardBack->color.r, tint.r) << isTrait;
            EXPECT_FLOAT_EQ(m.specialCardBorder->color.b, tint.b) << isTrait;
        }
    }
    EXPECT_EQ(m.interrogationCardMultiplierText->text, "x2");
    EXPECT_FALSE(Active(m.packResultAnimObj));
    EXPECT_TRUE(m.rayCaster->enabled());
}

// A tap during the count shows the final count at once; a pack with nothing shows the end at once; a
// kind of card with no stage is passed over and said, so the reveal never waits for it.
TEST(MenuOverlays, TapsEmptyPacksAndUnknownCards) {
    {
        ProgressWorld w;
        auto action = Card(900, CardType::Action);
        action->currentXpCount = 12;
        w.menu->StartCardPackAnim({{action, 5}});
        w.engine->RunFor(0.3);
        ASSERT_TRUE(w.menu->packResultsRoutine.IsRunning());
        ASSERT_TRUE(w.Tap());
        EXPECT_EQ(w.menu->actionCardQuantityText->text, "12/10");
        EXPECT_FLOAT_EQ(w.menu->actionCardQuantityBar->transform()->localScale.x, 1.0f);
        EXPECT_FALSE(w.menu->packResultsRoutine);
    }
    {
        ProgressWorld w;
        w.menu->StartCardPackAnim({});
        EXPECT_TRUE(Active(w.menu->packResultAnimObj));
        EXPECT_EQ(Stage(w), -1);
        w.engine->RunFor(0.5);
        EXPECT_FALSE(Active(w.menu->packResultAnimObj));
    }
    {
        ProgressWorld w;
        engine::LogCapture log;
        w.menu->StartCardPackAnim({{Card(904, CardType::Consumable), 1}, {Card(905, CardType::Interrogation), 1}});
        EXPECT_EQ(Stage(w), -1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no stage for"), 2);
    }
}

}  // namespace
