/*
 * Checks what OnCardUse does with a card that is let go: play it or put it back in the hand. The
 * call is not told what lies under the release, so a test first sets the pointer and runs a frame;
 * only a drag selection is handed over directly. The outcome is read from the hero's currentMove,
 * which stays null after a put-back, from the cards on display and from the captured log, which
 * holds the reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;
using Selection = std::optional<std::vector<engine::Ref<PerpManager>>>;

// Where the release is. The cameras look at different parts of the world, so a card aimed at the hero
// (card camera) can only meet a perp standing in the cards' part, and one aimed at perps (main camera)
// only a head target in the fight's part: the last two places put one there.
enum class Over { Perp, Hero, Nothing, Other, PerpByTheCards, HeroInTheFight };

// All eight cards share one effect and value, so a test need not know which of them was dealt to
// the slot it plays.
std::vector<CardPtr> Deck(Effect effect) {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, effect, 10));
    return deck;
}

// The pointer rests over what the release is to find.
void PointAt(HandWorld& w, Over over) {
    engine::Vector2 p{540, 1800};
    if (over == Over::Perp) p = HandWorld::PointOf(*w.perps[1]->gameObject());
    if (over == Over::Hero) p = HandWorld::PointOf(*w.Head());
    if (over == Over::Other) {
        // An untagged collider in both views: the swap button for the card camera, a crate for the main one.
        auto* crate = engine::GameObject::Create("Crate");
        crate->transform()->SetPosition({0, -3, 0});
        crate->AddComponent<engine::BoxCollider>();
        p = HandWorld::PointOf(*w.decks->swapHandsObject);
    }
    if (over == Over::PerpByTheCards || over == Over::HeroInTheFight) {
        const bool perp = over == Over::PerpByTheCards;
        auto* decoy = engine::GameObject::Create(perp ? "CardViewPerp" : "FightViewHead");
        decoy->tag = perp ? "Perp" : "Player";
        decoy->transform()->SetPosition(perp ? engine::Vector3{3, -13, 0} : engine::Vector3{0, -3, 0});
        decoy->AddComponent<engine::BoxCollider>();
        if (perp) w.fight.Enlist(decoy->AddComponent<PerpManager>(), 100, 0);
        p = HandWorld::PointOf(*decoy);
    }
    engine::Input::SetPointerPosition(p);
    w.fight.engine->RunFrame();
}

}  // namespace

// Height counts for a card aimed at a perp but not for one aimed at the hero: damage over a perp
// with above false goes back, health over the hero with above false is played. The other put-backs
// are released above the line, so their reason is the target and not the height.
TEST(OnCardUse, EachReleaseIsPlayedOnItsTargetOrPutBackWithItsReason) {
    struct Case {
        const char* name;
        Effect effect;
        Over over;
        bool above;
        bool played;
        const char* reason;  // the debug line of a card put back
    };
    const Case cases[] = {
        {"damage over a perp", Effect::Damage, Over::Perp, true, true, nullptr},
        {"damage over a perp, below the line", Effect::Damage, Over::Perp, false, false,
         "Released below threshold, putting back in hand"},
        {"health over a perp", Effect::Health, Over::PerpByTheCards, true, false,
         "Card type not for perps, putting back in hand"},
        {"health over the hero, below the line", Effect::Health, Over::Hero, false, true, nullptr},
        {"damage over the hero", Effect::Damage, Over::HeroInTheFight, true, false,
         "Card type not for Korvan, putting back in hand"},
        {"armour over another collider", Effect::Armour, Over::Other, true, false,
         "Released over a non-intended interactive area, putting back in hand"},
        {"daze over nothing", Effect::Daze, Over::Nothing, true, false,
         "Released over a non-interactive area, putting back in hand"},
    };
    for (const Case& c : cases) {
        HandWorld w(Deck(c.effect));
        engine::LogCapture log;
        PointAt(w, c.over);
        // A copy of the shared pointers, taken before the release: a refilled slot then shows up
        // as a different pointer, even though the cards have equal effects and values.
        const auto hand = w.decks->cardsOnDisplay;
        CardManager* slot = w.Slot(0);
        const engine::Vector3 place = slot->transform()->position();
        // The slot is moved off its place first, so the position check below proves that both a
        // play and a put-back bring it home.
        slot->transform()->SetPosition({0, -15, -10});  // where the finger let go
        // No drag runs here, so the flag of a held card is set by hand; OnCardUse must clear it on
        // either outcome.
        w.decks->cardHeld = true;
        w.decks->OnCardUse(slot, std::nullopt, c.above);

        EXPECT_FALSE(w.decks->cardHeld) << c.name;
        EXPECT_EQ(static_cast<bool>(w.fight.hero->currentMove), c.played) << c.name;
        EXPECT_EQ(w.decks->cardsOnDisplay[0] != hand[0], c.played)
            << c.name << ": the slot is refilled only after a play";
        EXPECT_EQ(slot->transform()->position(), place) << c.name;
        if (c.reason) {
            EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        }
        if (c.played && c.over == Over::Perp) {
            EXPECT_EQ(w.fight.hero->currentMove->targetPerp.TryGet(), w.perps[1]);
        }
        if (c.played && c.over == Over::Hero) {
            EXPECT_EQ(w.fight.hero->currentMove->targetPlayer.TryGet(), w.fight.hero);
        }
    }
}

// The pointer is over empty space in both rounds, so only the selection decides. Without one the
// card goes back; with perps 0 and 2 selected it is played on them.
TEST(OnCardUse, ADragCardPlaysOnItsSelectionWhereverItIsReleased) {
    for (const bool withSelection : {false, true}) {
        std::vector<CardPtr> deck = Deck(Effect::Damage);
        for (auto& card : deck) {
            card->areaOfEffect = AreaOfEffect::Drag;
            card->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{4, 4};
        }
        HandWorld w(deck);
        engine::LogCapture log;
        PointAt(w, Over::Nothing);
        Selection selection;
        if (withSelection)
            selection =
                std::vector<engine::Ref<PerpManager>>{engine::Ref(w.perps[0]), engine::Ref(w.perps[2])};
        w.decks->OnCardUse(w.Slot(1), selection, true);
        const auto move = w.fight.hero->currentMove;
        EXPECT_EQ(static_cast<bool>(move), withSelection);
        if (withSelection) {
            // A selection replaces the single target, and its order is kept: entry 1 is perp 2,
            // the second one selected.
            EXPECT_FALSE(move->targetPerp.IsSet());
            ASSERT_TRUE(move->selectedPerps);
            EXPECT_EQ((*move->selectedPerps)[1].TryGet(), w.perps[2]);
        } else {
            EXPECT_TRUE(log.Contains("No selected perps present, putting back in hand"));
        }
    }
}

TEST(OnCardUse, AConfusedHeroRedrawsTheWholeHand) {
    HandWorld w(Deck(Effect::Damage));
    // The flag is set directly, without a count of plays. Confusion(1) would be counted down to
    // its end by this very play, and then only the played slot would be drawn for.
    w.fight.hero->isConfused = true;
    PointAt(w, Over::Perp);
    const auto hand = w.decks->cardsOnDisplay;
    w.decks->OnCardUse(w.Slot(2), std::nullopt, true);
    // Slot 2 is played, yet the card at the back of the pile comes from slot 3, so that slot drew
    // too. The eight ids are still there once each, so no card is lost or doubled.
    EXPECT_EQ(w.decks->shuffledDeck.back(), hand[3]) << "slot 3 was the last to draw";
    EXPECT_EQ(w.CardsInPlay(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(OnCardUse, AnInterrogationCardSpendsACopyAndIsNotAFightPlay) {
    std::vector<CardPtr> deck = Deck(Effect::Damage);
    auto question = ActionCard(68, Effect::Courage, 20);
    question->cardType = CardType::Interrogation;
    question->quantityInInventory = 2;
    HandWorld w(deck);
    w.Slot(0)->StyleCard(question);
    EXPECT_TRUE(w.Slot(0)->cardAgainstPerp);
    w.fight.manager->isInterrogating = true;
    PointAt(w, Over::Perp);
    const auto hand = w.decks->cardsOnDisplay;
    w.decks->OnCardUse(w.Slot(0), std::nullopt, true);

    ASSERT_TRUE(w.fight.hero->currentMove);
    EXPECT_EQ(w.fight.hero->currentMove->targetPerp.TryGet(), w.perps[1]);
    // One copy is spent, from 2 to 1. The play makes a move like any other but leaves the hand and
    // the fight's count of card plays alone.
    EXPECT_EQ(question->quantityInInventory, 1);
    EXPECT_EQ(w.decks->cardsOnDisplay, hand) << "an interrogation card is not drawn for";
    EXPECT_EQ(w.fight.manager->playerCardPlays, 0);
}

TEST(OnCardUse, PerpsArePickedThroughTheBodyCamWhileItIsShownAndTheHeroThroughTheCardCamera) {
    HandWorld w(Deck(Effect::Damage));
    // A close-up looking straight at perp 2, where the main camera sees no perp at the screen's centre.
    auto* body = engine::GameObject::Create("BodyCam");
    body->transform()->SetPosition({2, 3, -5});
    body->AddComponent<engine::Camera>();
    auto* handler = EnvironmentCameraHandler::Instance();
    handler->perpBodyCam = engine::Ref<engine::GameObject>(body);
    engine::Input::SetPointerPosition({540, 960});
    w.fight.engine->RunFrame();

    body->SetActive(false);
    // This put-back leaves the card in slot 0, so the same slot can be released again through the
    // body cam.
    w.decks->OnCardUse(w.Slot(0), std::nullopt, true);
    EXPECT_FALSE(w.fight.hero->currentMove) << "the main camera sees no perp there";
    body->SetActive(true);
    w.decks->OnCardUse(w.Slot(0), std::nullopt, true);
    ASSERT_TRUE(w.fight.hero->currentMove);
    EXPECT_EQ(w.fight.hero->currentMove->targetPerp.TryGet(), w.perps[2]);
    // The move against the perp has to finish first, so that currentMove below can only be the
    // armour card's.
    ASSERT_TRUE(w.fight.RunUntilIdle());

    // An armour card is cast from the card camera even while the body cam is shown.
    auto armour = ActionCard(40, Effect::Armour, 5);
    w.Slot(1)->StyleCard(armour);
    engine::Input::SetPointerPosition(HandWorld::PointOf(*w.Head()));
    w.fight.engine->RunFrame();
    w.decks->OnCardUse(w.Slot(1), std::nullopt, false);
    EXPECT_EQ(w.fight.hero->playedCardDetails, armour);
    EXPECT_EQ(w.fight.hero->currentMove->targetPlayer.TryGet(), w.fight.hero);
}

TEST(OnCardUse, ACardWithoutALevelRowIsPutBack) {
    HandWorld w(Deck(Effect::Damage));
    engine::LogCapture log;
    PointAt(w, Over::Perp);
    const CardPtr broken = w.decks->cardsOnDisplay[0];
    // The list of levels stays but is emptied, so there is no current row and no effect to choose
    // a camera by. The pointer is over a perp, so a card with its row would have been played.
    broken->cardLevel->clear();
    w.Slot(0)->StyleCard(broken);
    w.decks->OnCardUse(w.Slot(0), std::nullopt, true);
    EXPECT_FALSE(w.fight.hero->currentMove);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Unrecognised effect type, cannot set up correct ray."));
    EXPECT_EQ(w.decks->cardsOnDisplay[0], broken);
}
