#pragma once
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The main menu's bottom tab bar: five tabs (1 home, 2 shop, 3 story, 4 patrol, 5 deck; not the
// menu's screen states) and the marks on them: the golden shop tab while a free pack waits, and two
// deck-tab marks while a card can be upgraded or levelled. The marks are worked out afresh, never saved.
class ScreenSelect : public engine::Behaviour {
public:
    static constexpr int kFourHourPackSeconds = 14400;
    static constexpr int kGoldenShopEncounterID = 6;

    engine::Ref<engine::Animator> anim;  // trigger "Trigger", integer "State" = tab number
    inline static int screenState = 0;   // the tab last passed to ChangeState
    engine::Ref<engine::GameObject> goldenShopObj;
    engine::Ref<engine::GameObject> exclamationDeckObj;   // a card can be upgraded with its experience
    engine::Ref<engine::GameObject> exclamationDeck2Obj;  // a support card is below the hero's level

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("anim", anim);
        v("goldenShopObj", goldenShopObj);
        v("exclamationDeckObj", exclamationDeckObj);
        v("exclamationDeck2Obj", exclamationDeck2Obj);
    }

    void ChangeState(int state);
    // The golden shop tab: the free daily pack not yet taken today (once the tutorial's follow-up is
    // done and chapter 6 is completed), or the four-hour gift due again from level 2.
    void CheckForGoldenState();
    // The first deck mark: an unlocked Action card, else Trait card, with the experience for its next
    // level. Hidden while the second mark shows.
    void CheckCardUpgrades();
    // The same, each frame, only once the cards or the second mark changed since it was last worked out.
    void CheckCardUpgradesOnChange();
    // The second deck mark, on a level-up only: a support or interrogation card below its last level
    // and below the hero's.
    void CheckLevelUpCards();

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool SecondMarkShown() const;
    // The follow-up's preference, read again only after a change to the preferences.
    bool PostTutorialDone();
    uint64_t checkedPreferences_ = 0;
    bool preferencesRead_ = false;
    bool postTutorialDone_ = false;
    const void* checkedCards_ = nullptr;
    uint64_t checkedChanges_ = 0;
    bool checkedSecondShown_ = false;
};

}  // namespace game
