#pragma once
// The choices of the test player, apart from how it sees the screen and how it touches it: which button
// takes the game on, and which card goes onto which target, drawn from one seeded generator. The
// in-process player (FightPolicy.h) and the program's player (ProgramFightPolicy.h) both ask it.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class FightRule {
public:
    // Where a card of the hand is played: on a perp, on the hero, on either as far as the player can
    // tell, or nowhere (it is picked like the others but never dragged); the trait is tapped.
    enum class Aim { Perps, Hero, Either, Nowhere, Tap };
    struct Card {
        size_t index = 0;  // the driver's own number for it
        Aim aim = Aim::Either;
    };
    // A drag: the card and its target, a perp's index or the hero's head; or a tap on the card.
    struct Play {
        size_t card = 0;
        std::optional<size_t> perp;  // empty: onto the hero
        bool tap = false;
    };

    explicit FightRule(uint64_t seed) : rng_(seed) {}

    // The buttons that take the game on, most wanted first.
    static std::vector<std::string> Ways(bool continueByAdvert) {
        std::vector<std::string> ways = {"Tap to continue", "Skip", "Continue", "Next"};
        if (continueByAdvert) ways.push_back(kAdvertWay);
        ways.push_back(kGiveUpWay);
        return ways;
    }
    // The caption to press among those that can be pressed; empty when none takes the game on.
    static std::optional<std::string> WayAmong(const std::vector<std::string>& enabledCaptions,
                                               bool continueByAdvert) {
        for (const std::string& way : Ways(continueByAdvert))
            for (const std::string& caption : enabledCaptions)
                if (caption == way) return way;
        return std::nullopt;
    }

    // The next card to try and where, taken out of `cards`; empty when no card is left to try. A card
    // with nothing to be played on is dropped without a touch.
    std::optional<Play> NextPlay(std::vector<Card>& cards, size_t perps, bool hasHead) {
        while (!cards.empty()) {
            const size_t i = Pick(cards.size());
            const Card card = cards[i];
            cards.erase(cards.begin() + static_cast<long>(i));
            switch (card.aim) {
                case Aim::Perps:
                    if (perps > 0) return Play{card.index, Pick(perps)};
                    break;
                case Aim::Hero:
                    if (hasHead) return Play{card.index, std::nullopt};
                    break;
                case Aim::Either:
                    // The head counts as one more target.
                    if (const size_t targets = perps + (hasHead ? 1 : 0); targets > 0) {
                        const size_t t = Pick(targets);
                        return Play{card.index, t < perps ? std::optional<size_t>(t) : std::nullopt};
                    }
                    break;
                case Aim::Tap:
                    return Play{card.index, std::nullopt, true};
                case Aim::Nowhere:
                    break;
            }
        }
        return std::nullopt;
    }

    static constexpr const char* kAdvertWay = "Continue: watch an advert";
    static constexpr const char* kGiveUpWay = "Give up";
    static constexpr double kAdvertSeconds = 30;  // the longest an advert is waited for

private:
    size_t Pick(size_t count) { return static_cast<size_t>(rng_() % count); }

    std::mt19937_64 rng_;
};

}  // namespace testsupport
