#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/encounter/BaseEncounter.h"

namespace game {

// One story on the city map, grouped from its chapter records. A value, but every copy shares the one
// chapter list, so a chapter added through any copy joins the story.
struct StoryChapterLinks {
    using Chapters = std::vector<std::shared_ptr<BaseEncounter>>;

    std::string storyName;
    std::string storyDescription;
    bool isStoryUnlockedEasy = false;
    bool isStoryUnlockedMedium = false;
    bool isStoryUnlockedHard = false;
    std::string unlockDescription;  // shown on the locked story header
    Difficulty difficulty;
    std::shared_ptr<Chapters> chapters = std::make_shared<Chapters>();  // in the order they were met
    std::string artwork;
};

}  // namespace game
