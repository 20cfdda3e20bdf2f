#pragma once
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/encounter/BaseEncounter.h"

namespace game {

class TarvosMap;

// One chapter entry of the city map's lists: its title, whether it is open on the list's difficulty,
// the stars won there, the kinds of reward it gives, and its play, star-goal and double-rewards buttons.
class ChapterButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> starInfoButton;
    engine::Ref<TarvosMap> tarvosMap;
    std::shared_ptr<BaseEncounter> chapterEncounter;  // the table's own record
    bool isChapter = false;
    engine::Ref<engine::GameObject> unlockedObject;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> firstStar;
    engine::Ref<engine::GameObject> secondStar;
    engine::Ref<engine::GameObject> thirdStar;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> xpReward;
    engine::Ref<engine::GameObject> clueCardReward;
    engine::Ref<engine::GameObject> creditsReward;
    engine::Ref<engine::GameObject> actionCardReward;
    engine::Ref<engine::GameObject> eaglesReward;
    engine::Ref<engine::GameObject> tutorialLockObj;    // on completed chapters during the tutorial
    engine::Ref<engine::GameObject> playButtonGlowObj;  // on the chapter to play during the tutorial
    bool playingOnEasy = false;
    bool playingOnMedium = false;
    bool playingOnHard = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("playButton", playButton);
        v("starInfoButton", starInfoButton);
        v("tarvosMap", tarvosMap);
        v("isChapter", isChapter);
        v("unlockedObject", unlockedObject);
        v("lockedObject", lockedObject);
        v("firstStar", firstStar);
        v("secondStar", secondStar);
        v("thirdStar", thirdStar);
        v("titleText", titleText);
        v("xpReward", xpReward);
        v("clueCardReward", clueCardReward);
        v("creditsReward", creditsReward);
        v("actionCardReward", actionCardReward);
        v("eaglesReward", eaglesReward);
        v("tutorialLockObj", tutorialLockObj);
        v("playButtonGlowObj", playButtonGlowObj);
        v("playingOnEasy", playingOnEasy);
        v("playingOnMedium", playingOnMedium);
        v("playingOnHard", playingOnHard);
    }

    // Fills the entry once, for a chapter on a difficulty (0 Easy, 1 Medium, 2 Hard).
    void Initialise(bool isChapterButton, TarvosMap* map, std::shared_ptr<BaseEncounter> encounter,
                    int difficulty);
    // The difficulty the entry stands for: its first set flag, Easy first; -1 when none is set.
    int EntryDifficulty() const;
    // The open or locked face and the stars won, for the entry's difficulty. Stars are only switched on.
    void ShowLockState();

    // The double-rewards button: a rewarded advert, then the chapter with its credits doubled.
    void DoubleRewardsAd();
    // The advert was watched to the end: the chapter starts as from its play button.
    void AdWatchedSuccessfully();

    void OnEnable() override;
};

}  // namespace game
