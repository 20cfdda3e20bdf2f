#pragma once
// A player for tests and benchmarks: it reads the screen as the front end collects it and answers with
// the touches a finger makes, choosing among the cards in hand by a seeded rule. It presses the way on
// through loading, cutscenes and results, and plays a random playable card on a random standing perp
// (or on the hero, for cards played on him) whenever the hero may play. Header-only, for the benchmarks.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "app/ScreenCollector.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/combat/PerpManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/CardTargeting.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/TarvosMap.h"
#include "tests/support/FightRule.h"

namespace testsupport {

// The city map's start of a story chapter (difficulty 0 Easy, 1 Medium, 2 Hard, any other value keeps
// the encounter's flags), as a chapter entry's play button makes it without its sound.
inline void StartStoryChapter(const std::shared_ptr<game::BaseEncounter>& chapter, int difficulty) {
    // The map is found once it has been shown, as the story tab shows it.
    if (game::MainMenuCanvas* menu = game::MainMenuCanvas::Instance()) menu->ShowTarvos();
    game::TarvosMap* map = game::TarvosMap::Instance();
    if (!map || !chapter) return;
    map->selectedScenario = chapter;
    map->StartScenario(difficulty);
}

class FightPolicy {
public:
    bool continueByAdvert = false;  // at the lose screen: watch the advert when one is offered, else give up
    bool playsCards = true;         // false: the hero stands and takes what the perps deal
    int cardsPlayed = 0;
    int buttonsPressed = 0;

    explicit FightPolicy(uint64_t seed) : rule_(seed) {}

    // One look at the screen and at most one touch (a tap or a drag, over the frames it takes); false
    // when there was nothing to touch. While the hero's move plays out it does not look; at other times
    // when the hero may not play, a look comes every half second.
    bool Step() {
        // An advert being watched covers the screen: nothing is touched until it ends.
        if (engine::Time::timeAsDouble() < advertUntil_) {
            const game::Encounter* encounter = game::Encounter::instance.TryGet();
            if (encounter && encounter->hasLost) {
                engine::Engine::Current().RunFrame();
                return false;
            }
            advertUntil_ = 0;
        }
        const bool heroMayPlay = playsCards && HeroMayPlay();
        if (!heroMayPlay && (HeroMoveUnderWay() || framesSinceLook_ < kFramesBetweenLooks)) {
            engine::Engine::Current().RunFrame();
            ++framesSinceLook_;
            return false;
        }
        framesSinceLook_ = 0;
        collector_.Collect(screen_);  // read in place, as the terminal reads it
        const app::ScreenSnapshot& screen = screen_;
        std::vector<std::string> captions;
        for (const app::ScreenElement& e : screen.elements)
            if (e.kind == app::ScreenElement::Kind::Button && e.enabled) captions.push_back(e.Caption());
        if (const auto way = FightRule::WayAmong(captions, continueByAdvert))
            for (const app::ScreenElement& e : screen.elements)
                if (e.kind == app::ScreenElement::Kind::Button && e.enabled && e.Caption() == *way) {
                    app::Tap(PointOf(e));
                    ++buttonsPressed;
                    if (*way == FightRule::kAdvertWay)
                        advertUntil_ = engine::Time::timeAsDouble() + FightRule::kAdvertSeconds;
                    return true;
                }
        if (heroMayPlay && PlayACard(screen)) return true;
        engine::Engine::Current().RunFrame();
        return false;
    }

    // Steps until `done` holds or `seconds` of game time have passed; true when done.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (!done()) {
            if (engine::Time::timeAsDouble() >= end) return false;
            Step();
        }
        return true;
    }

private:
    static engine::Vector2 PointOf(const app::ScreenElement& e) {
        return e.object ? app::TapPointOr(*e.object, e.Centre()) : e.Centre();
    }
    static bool HeroMoveUnderWay() {
        const game::EncounterManager* manager = game::EncounterManager::Instance();
        return manager && manager->isPlaying && !manager->gameEnded && manager->korvanPlayedCard &&
               !manager->isInterrogating;
    }
    static bool HeroMayPlay() {
        const game::EncounterManager* manager = game::EncounterManager::Instance();
        return manager && manager->isPlaying && !manager->gameEnded && !manager->korvanPlayedCard &&
               !manager->isInterrogating;
    }

    // A random card of the hand that can be played, onto a random standing perp or the hero.
    bool PlayACard(const app::ScreenSnapshot& screen) {
        const game::KorvanDeckManager* decks = game::KorvanDeckManager::Instance();
        if (!decks) return false;
        std::vector<const app::ScreenElement*> slots, perps;
        std::vector<FightRule::Card> cards;
        const app::ScreenElement* head = nullptr;
        for (const app::ScreenElement& e : screen.elements) {
            if (e.kind != app::ScreenElement::Kind::Touchable || !e.object) continue;
            if (auto* perp = e.object->GetComponent<game::PerpManager>()) {
                if (!perp->isDead && !perp->isSubdued && !perp->isKnockedOut && !perp->isCivilian &&
                    !perp->perpDeck.empty())
                    perps.push_back(&e);
            } else if (auto* slot = e.object->GetComponent<game::CardManager>()) {
                const bool inHand = std::any_of(decks->cardPool.begin(), decks->cardPool.end(),
                                                [slot](const auto& s) { return s.TryGet() == slot; });
                if (inHand && slot->cardInstance && !slot->isDisabled &&
                    slot->cardInstance->CurrentLevelRow()) {
                    const auto atPerps =
                        game::AimedAtPerps(slot->cardInstance->CurrentLevelRow()->mainEffect->effectType);
                    cards.push_back({slots.size(), !atPerps   ? FightRule::Aim::Nowhere
                                                   : *atPerps ? FightRule::Aim::Perps
                                                              : FightRule::Aim::Hero});
                    slots.push_back(&e);
                }
            } else if (e.object->CompareTag("Player")) {
                head = &e;
            } else if (const game::KorvanTrait* trait = game::KorvanTrait::Instance();
                       trait && trait->traitCollider && e.object == trait->traitCollider->gameObject() &&
                       trait->Fill() >= 1) {
                // A full trait is one more choice, used by a tap.
                cards.push_back({slots.size(), FightRule::Aim::Tap});
                slots.push_back(&e);
            }
        }
        // A card the player puts back (spent, or with nothing to play it on) is tried once per look.
        while (auto play = rule_.NextPlay(cards, perps.size(), head != nullptr)) {
            if (play->tap) {
                app::Tap(PointOf(*slots[play->card]));
                return true;
            }
            app::Drag(PointOf(*slots[play->card]), PointOf(play->perp ? *perps[*play->perp] : *head));
            if (const auto* manager = game::EncounterManager::Instance();
                manager && manager->korvanPlayedCard) {
                ++cardsPlayed;
                return true;
            }
        }
        return false;
    }

    static constexpr int kFramesBetweenLooks = 15;  // half a second
    app::ScreenCollector collector_;
    app::ScreenSnapshot screen_;
    FightRule rule_;
    double advertUntil_ = 0;
    int framesSinceLook_ = 0;
};

}  // namespace testsupport
