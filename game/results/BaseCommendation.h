#pragma once
#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"

namespace game {

// The kind of a goal, which chooses its progress counter on the player. NotSet and Tutorial goals are
// never listed, counted or highlighted.
enum class CommendationType : int {
    NotSet = 0,
    Tutorial = 1,
    Zephrin = 2,
    Upgraded = 3,
    VQZ = 4,
    ZephrinMedium = 5,
    UpgradedMedium = 6,
    VQZMedium = 7,
    ZephrinHard = 8,
    UpgradedHard = 9,
    VQZHard = 10,
    Arrest = 11,
    Kill = 12,
    Patrols = 13,
    Facebook = 14,
    Twitter = 15,
    Purchase = 16,
};

struct CommendationRewards {
    int credits = 0;  // shown nowhere and never paid
    int judgeJewels = 0;

    template <class V>
    void Reflect(V& v) {
        v("credits", credits);
        v("judgeJewels", judgeJewels);
    }
};

struct Commendation {
    std::string commendationName;
    int maxValue = 0;
    bool hasUnlocked = false;  // listed on the missions screen
    bool hasClaimed = false;   // its reward was collected
    CommendationRewards rewards;
    std::vector<int> unlockNextCommendationID;  // goals listed once this one is met

    template <class V>
    void Reflect(V& v) {
        v("commendationName", commendationName);
        v("maxValue", maxValue);
        v("hasUnlocked", hasUnlocked);
        v("hasClaimed", hasClaimed);
        v("rewards", rewards);
        v("unlockNextCommendationID", unlockNextCommendationID);
    }
};

// One long-term goal; shared between the table and the missions screen's group lists.
struct BaseCommendation {
    int id = 0;
    CommendationType commendationType = CommendationType::NotSet;
    Commendation commendation;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("commendationType", commendationType);
        v("commendation", commendation);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(
    game::CommendationType, {game::CommendationType::NotSet, "NotSet"},
    {game::CommendationType::Tutorial, "Tutorial"}, {game::CommendationType::Zephrin, "Zephrin"},
    {game::CommendationType::Upgraded, "Upgraded"}, {game::CommendationType::VQZ, "VQZ"},
    {game::CommendationType::ZephrinMedium, "ZephrinMedium"},
    {game::CommendationType::UpgradedMedium, "UpgradedMedium"},
    {game::CommendationType::VQZMedium, "VQZMedium"}, {game::CommendationType::ZephrinHard, "ZephrinHard"},
    {game::CommendationType::UpgradedHard, "UpgradedHard"}, {game::CommendationType::VQZHard, "VQZHard"},
    {game::CommendationType::Arrest, "Arrest"}, {game::CommendationType::Kill, "Kill"},
    {game::CommendationType::Patrols, "Patrols"}, {game::CommendationType::Facebook, "Facebook"},
    {game::CommendationType::Twitter, "Twitter"}, {game::CommendationType::Purchase, "Purchase"});
