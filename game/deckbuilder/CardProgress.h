#pragma once
#include <string>

#include "game/core/BaseCard.h"

namespace game {

// A card's place on its level rows, as every deck and upgrade view reads it. A saved level outside the
// rows (an older save, a table that has since lost rows) is read as the nearest row, so no view reads
// past them; a need of 0 is never divided by.
struct CardProgress {
    int level = 1;       // currentLevel held to the rows
    int levelCount = 0;  // number of level rows
    int need = 0;        // card experience to leave the level
    int cost = 0;        // credits to leave the level
    int xp = 0;
    bool atMax = true;  // no row above the level's

    static CardProgress Of(const BaseCard& card);

    // The hero's level; 1 while no player record is loaded.
    static int HeroLevel();
    // The level a support or interrogation card can reach now: its rows, or the hero's level when lower.
    int Cap(int heroLevel) const { return levelCount < heroLevel ? levelCount : heroLevel; }
    // Support and interrogation cards level with the hero, not with experience.
    static bool LevelsWithHero(const BaseCard& card) {
        return card.cardType == CardType::SpecialAction || card.cardType == CardType::Interrogation;
    }
    static bool LevelsWithExperience(const BaseCard& card) {
        return card.cardType == CardType::Action || card.cardType == CardType::Trait;
    }
    // A support or interrogation card may rise: below its rows and below the hero.
    bool BelowHero(int heroLevel) const { return level < heroLevel && level < levelCount; }

    // The card table would raise it: its level has a row above it. A level outside the rows does not,
    // so no upgrade is paid for that the table would refuse.
    static bool CanRise(const BaseCard& card) {
        return card.currentLevel >= 1 && card.currentLevel < card.LevelCount();
    }

    // The deck views' bar: 0 without experience, a hundredth of the experience when the need is under 1,
    // else experience over need. Not held to 1.
    float ExperienceRatio() const;
    // "xp/need" for experience cards, "level/cap" for the others.
    std::string ProgressText(const BaseCard& card, int heroLevel) const;
};

}  // namespace game
