#pragma once
// One story chapter and the records it is made of. BaseEncounter is shared: the encounter that plays
// a chapter holds the table's own record, so the progress it writes lands in the table. The nested
// records are values inside it, changed in place. Every field starts at zero, false or empty.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/PerpEnums.h"
#include "game/encounter/Cutscene.h"
#include "game/encounter/EncounterEnums.h"

namespace game {

// Whether a story's Medium and Hard are open; kept on the chapter its chapters name in baseStoryID.
struct Difficulty {
    bool medium = false;
    bool hard = false;

    template <class V>
    void Reflect(V& v) {
        v("medium", medium);
        v("hard", hard);
    }
};

// One story perp. Health, armour and courage are the values on Easy, not indices.
struct NumberOfPerps {
    bool isBoss = false;
    bool hasClueCard = false;
    int32_t perpCustomizedId = 0;  // global id of its BasePerp; no record, no perp spawned
    PerpType perpType{};
    Gender perpGender{};
    std::string perpName;
    std::vector<CustomWeapon> customWeapon;
    int32_t perpHealthCountIndex = 0;
    int32_t perpArmourCountIndex = 0;
    int32_t perpMaxCourageCount = 0;
    bool canDisarm = false;
    int32_t deckID = 0;
    int32_t perpDeckLevel = 0;  // the deck level comes from the played difficulty instead
    std::vector<Speech> speech;

    template <class V>
    void Reflect(V& v) {
        v("isBoss", isBoss);
        v("hasClueCard", hasClueCard);
        v("perpCustomizedId", perpCustomizedId);
        v("perpType", perpType);
        v("perpGender", perpGender);
        v("perpName", perpName);
        v("customWeapon", customWeapon);
        v("perpHealthCountIndex", perpHealthCountIndex);
        v("perpArmourCountIndex", perpArmourCountIndex);
        v("perpMaxCourageCount", perpMaxCourageCount);
        v("canDisarm", canDisarm);
        v("deckID", deckID);
        v("perpDeckLevel", perpDeckLevel);
        v("speech", speech);
    }
};

// One bystander; health and armour are the values themselves.
struct NumberOfCivilians {
    PerpType civType{};
    Gender civGender{};
    int32_t civHealthCountIndex = 0;
    int32_t civArmourCountIndex = 0;
    bool isHostage = false;

    template <class V>
    void Reflect(V& v) {
        v("civType", civType);
        v("civGender", civGender);
        v("civHealthCountIndex", civHealthCountIndex);
        v("civArmourCountIndex", civArmourCountIndex);
        v("isHostage", isHostage);
    }
};

// One fight: perps, then bystanders, spawned in array order, before the backdrop environmentID.
struct Chapters {
    std::vector<NumberOfPerps> numberOfPerps;
    std::vector<NumberOfCivilians> numberOfCivilians;
    int32_t environmentID = 0;

    template <class V>
    void Reflect(V& v) {
        v("numberOfPerps", numberOfPerps);
        v("numberOfCivilians", numberOfCivilians);
        v("environmentID", environmentID);
    }
};

struct Scenario {
    std::string scenarioName;  // the story's title, shared by its chapters
    std::string chapterName;
    int32_t chapterNumber = 0;
    std::string scenarioDescriptionNarration;
    std::string scenarioDescription;
    bool isFinalChapter = false;
    int32_t unlockEncounterID = 0;  // the chapter opened when this one is completed
    int32_t baseStoryID = 0;        // the chapter holding the story's Difficulty
    int32_t unlockCardID = 0;
    int32_t varnelsRequired = 0;  // clue cards that open the chapter on a difficulty
    bool hasPurchasedStoryEasy = false;
    bool hasPurchasedStoryMedium = false;
    bool hasPurchasedStoryHard = false;
    int32_t clueCardsTally = 0;
    std::vector<Chapters> chapters;  // the fights, in playing order
    bool hasCompleted = false;

    template <class V>
    void Reflect(V& v) {
        v("scenarioName", scenarioName);
        v("chapterName", chapterName);
        v("chapterNumber", chapterNumber);
        v("scenarioDescriptionNarration", scenarioDescriptionNarration);
        v("scenarioDescription", scenarioDescription);
        v("isFinalChapter", isFinalChapter);
        v("unlockEncounterID", unlockEncounterID);
        v("baseStoryID", baseStoryID);
        v("unlockCardID", unlockCardID);
        v("varnelsRequired", varnelsRequired);
        v("hasPurchasedStoryEasy", hasPurchasedStoryEasy);
        v("hasPurchasedStoryMedium", hasPurchasedStoryMedium);
        v("hasPurchasedStoryHard", hasPurchasedStoryHard);
        v("clueCardsTally", clueCardsTally);
        v("chapters", chapters);
        v("hasCompleted", hasCompleted);
    }
};

// The rewards and the three star goals of one difficulty.
struct EncounterRewards {
    EncounterRewardOption firstRewardOption{};
    int32_t firstRewardNumber = 0;
    bool firstRewardAchieved = false;
    EncounterRewardOption secondRewardOption{};
    int32_t secondRewardNumber = 0;
    bool secondRewardAchieved = false;
    EncounterRewardOption thirdRewardOption{};
    int32_t thirdRewardNumber = 0;
    bool thirdRewardAchieved = false;
    // What the map advertises (the Easy record's flags are shown).
    bool xp = false;
    bool clueCards = false;
    bool credits = false;
    bool actionCards = false;
    bool eagles = false;
    int32_t actionCardId = 0;  // the card unlocked for completing the chapter on this difficulty
    int32_t difficultyRating = 0;

    template <class V>
    void Reflect(V& v) {
        v("firstRewardOption", firstRewardOption);
        v("firstRewardNumber", firstRewardNumber);
        v("firstRewardAchieved", firstRewardAchieved);
        v("secondRewardOption", secondRewardOption);
        v("secondRewardNumber", secondRewardNumber);
        v("secondRewardAchieved", secondRewardAchieved);
        v("thirdRewardOption", thirdRewardOption);
        v("thirdRewardNumber", thirdRewardNumber);
        v("thirdRewardAchieved", thirdRewardAchieved);
        v("xp", xp);
        v("clueCards", clueCards);
        v("credits", credits);
        v("actionCards", actionCards);
        v("eagles", eagles);
        v("actionCardId", actionCardId);
        v("difficultyRating", difficultyRating);
    }
};

struct BaseEncounter {
    int32_t id = 0;
    EncounterType encounterType{};
    int32_t displayOrder = 0;
    bool isStoryUnlockedEasy = false;
    bool isStoryUnlockedMedium = false;
    bool isStoryUnlockedHard = false;
    std::string unlockDescription;
    std::string artwork;  // sprite name
    Difficulty difficulty;
    Scenario scenario;
    std::vector<Stage> stages;  // one before each fight and one after the last
    EncounterRewards encounterRewards;
    EncounterRewards mediumEncounterRewards;
    EncounterRewards hardEncounterRewards;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("encounterType", encounterType);
        v("displayOrder", displayOrder);
        v("isStoryUnlockedEasy", isStoryUnlockedEasy);
        v("isStoryUnlockedMedium", isStoryUnlockedMedium);
        v("isStoryUnlockedHard", isStoryUnlockedHard);
        v("unlockDescription", unlockDescription);
        v("artwork", artwork);
        v("difficulty", difficulty);
        v("scenario", scenario);
        v("stages", stages);
        v("encounterRewards", encounterRewards);
        v("mediumEncounterRewards", mediumEncounterRewards);
        v("hardEncounterRewards", hardEncounterRewards);
    }
};

}  // namespace game
