#pragma once
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/encounter/BaseEncounter.h"

namespace game {

class ChapterButton;

// The clue-card unlock panel of a locked chapter entry. Once the chapter is available on the entry's
// difficulty the player moves clue cards into its tally one at a time; a full tally unlocks it, by a
// tap on the unlock button or at once for the chapters the tutorial and its follow-up depend on. The
// cards leave the player as they go in and come back as they come out, so buying takes nothing more.
// Enable it only once its entry has been given a chapter and a difficulty.
class PurchaseScenario : public engine::Behaviour {
public:
    static constexpr int kFirstUnlockHintChapterID = 8;
    static constexpr int kTutorialUnlockButtonChapterID = 44;
    static constexpr int kAutoUnlockedChapterIDs[] = {6, 7};

    engine::Ref<ChapterButton> chapterButton;
    engine::Ref<engine::Text> purchaseCountText;  // "{0} / {1}"
    engine::Ref<engine::Button> purchaseButton;   // the unlock button, shown when the tally is full
    engine::Ref<engine::Image> cardCountBarImage;
    engine::Ref<engine::GameObject> clueCardAccessObject;   // the tally controls
    engine::Ref<engine::Text> chapterAccessText;            // the unlock description, while not available
    engine::Ref<engine::GameObject> increaseButtonGlowObj;  // first-unlock hint on +
    int clueAmountOffer = 0;                                // clue cards in the tally, as shown

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("chapterButton", chapterButton);
        v("purchaseCountText", purchaseCountText);
        v("purchaseButton", purchaseButton);
        v("cardCountBarImage", cardCountBarImage);
        v("clueCardAccessObject", clueCardAccessObject);
        v("chapterAccessText", chapterAccessText);
        v("increaseButtonGlowObj", increaseButtonGlowObj);
        v("clueAmountOffer", clueAmountOffer);
    }

    void OnEnable() override { CheckForPreviousChapter(); }
    void LateUpdate() override;

    void CheckForPreviousChapter();
    void CheckForPurchase();
    // The + button: one clue card from the player into the tally.
    void IncrementAmount();
    // The - button: one clue card from the tally back to the player.
    void DecrementAmount();
    // The unlock button: opens the chapter on the entry's difficulty once the tally holds its price.
    void PurchaseChapter();

private:
    // Every record of the encounter table with the entry chapter's id; the tally lives on each.
    std::vector<std::shared_ptr<BaseEncounter>> SameChapter() const;
    const std::shared_ptr<BaseEncounter>& Chapter() const;
    bool ShowsFirstUnlockHint() const;
    void WriteTally(int tally);
};

}  // namespace game
