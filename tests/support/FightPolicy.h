#pragma once
// A player for tests and benchmarks: it reads the screen as the front end collects it and answers with
// the touches a finger makes, choosing among the cards in hand by a seeded rule. It presses the way on
// through loading, cutscenes and results, and plays a random playable card on a random standing perp
// (or on the hero, for cards played on him) whenever the hero may play. Header-only, for the benchmarks.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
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
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/TarvosMap.h"

namespace testsupport {

// The city map's start of a story chapter, call for call as the map makes it (difficulty 0 Easy,
// 1 Medium, 2 Hard, any other value keeps the encounter's flags).
inline void StartStoryChapter(const std::shared_ptr<game::BaseEncounter>& chapter, int difficulty) {
    game::Encounter* encounter = game::Encounter::instance.TryGet();
    if (!encounter || !chapter) return;
    encounter->EncounterBegin();
    if (game::PlayerCharacterManager* hero = game::PlayerCharacterManager::Instance())
        hero->SetKorvanPose(game::KorvanPoses::SDRiding);
    if (game::TarvosMap* map = game::TarvosMap::Instance()) map->gameObject()->SetActive(false);
    if (game::MainMenuCanvas* menu = game::MainMenuCanvas::Instance()) menu->HideMainMenuCanvas();
    encounter->isPlayingScenario = true;
    if (difficulty >= 0 && difficulty <= 2) {
        encounter->playingOnEasy = difficulty == 0;
        encounter->playingOnMedium = difficulty == 1;
        encounter->playingOnHard = difficulty == 2;
    }
    if (game::LoadingScreenManager* loading = game::LoadingScreenManager::Instance())
        loading->SetUpAndShowLoadingScreen(chapter->scenario.scenarioDescriptionNarration,
                                           chapter->scenario.scenarioDescription);
    encounter->ScenarioSelected(chapter);
}

class FightPolicy {
public:
    bool continueByAdvert = false;  // at the lose screen: watch the advert when one is offered, else give up
    bool playsCards = true;         // false: the hero stands and takes what the perps deal
    int cardsPlayed = 0;
    int buttonsPressed = 0;

    explicit FightPolicy(uint64_t seed) : rng_(seed) {}

    // One look at the screen and at most one touch (a tap or a drag, over the frames it takes); false
    // when there was nothing to touch. While the hero may not play, a look comes every half second.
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
        if (!heroMayPlay && framesSinceLook_ < kFramesBetweenLooks) {
            engine::Engine::Current().RunFrame();
            ++framesSinceLook_;
            return false;
        }
        framesSinceLook_ = 0;
        const app::ScreenSnapshot screen = collector_.Collect();
        std::vector<std::string> ways = {"Tap to continue", "Skip", "Continue", "Next"};
        if (continueByAdvert) ways.push_back("Continue: watch an advert");
        ways.push_back("Give up");
        for (const std::string& way : ways)
            for (const app::ScreenElement& e : screen.elements)
                if (e.kind == app::ScreenElement::Kind::Button && e.enabled && e.Caption() == way) {
                    app::Tap(PointOf(e));
                    ++buttonsPressed;
                    if (way == "Continue: watch an advert")
                        advertUntil_ = engine::Time::timeAsDouble() + kAdvertSeconds;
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
        if (e.object)
            if (auto p = app::TapPointOf(*e.object)) return *p;
        return e.Centre();
    }
    static bool HeroMayPlay() {
        const game::EncounterManager* manager = game::EncounterManager::Instance();
        return manager && manager->isPlaying && !manager->gameEnded && !manager->korvanPlayedCard &&
               !manager->isInterrogating;
    }
    size_t Pick(size_t count) { return static_cast<size_t>(rng_() % count); }

    // A random card of the hand that can be played, onto a random standing perp or the hero.
    bool PlayACard(const app::ScreenSnapshot& screen) {
        const game::KorvanDeckManager* decks = game::KorvanDeckManager::Instance();
        if (!decks) return false;
        std::vector<const app::ScreenElement*> cards, perps;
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
                    slot->cardInstance->CurrentLevelRow())
                    cards.push_back(&e);
            } else if (e.object->CompareTag("Player")) {
                head = &e;
            }
        }
        // A card the player puts back (spent, or with nothing to play it on) is tried once per look.
        while (!cards.empty()) {
            const size_t i = Pick(cards.size());
            const app::ScreenElement* card = cards[i];
            cards.erase(cards.begin() + static_cast<long>(i));
            const auto* slot = card->object->GetComponent<game::CardManager>();
            const auto atPerps =
                game::AimedAtPerps(slot->cardInstance->CurrentLevelRow()->mainEffect->effectType);
            if (!atPerps) continue;
            const app::ScreenElement* target =
                *atPerps ? (perps.empty() ? nullptr : perps[Pick(perps.size())]) : head;
            if (!target) continue;
            app::Drag(PointOf(*card), PointOf(*target));
            if (const auto* manager = game::EncounterManager::Instance();
                manager && manager->korvanPlayedCard) {
                ++cardsPlayed;
                return true;
            }
        }
        return false;
    }

    static constexpr double kAdvertSeconds = 30;    // the longest an advert is waited for
    static constexpr int kFramesBetweenLooks = 15;  // half a second
    app::ScreenCollector collector_;
    std::mt19937_64 rng_;
    double advertUntil_ = 0;
    int framesSinceLook_ = 0;
};

}  // namespace testsupport
