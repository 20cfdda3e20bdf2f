/*
 * Runs a rewards screen from opening to closing, with the same code for both results screens.
 * Opening writes the labels and sets the animator integers that tell the sequence which cards and
 * pages were won; states of that animation then start count-ups, and a tap moves the sequence on
 * and finishes a running count. The player's totals and the cards' experience already include the
 * winnings, so a count starts at the total minus the gain and climbs back to it. Results and
 * player are looked up again on every count step rather than kept across frames.
 */
#include "game/results/RewardsScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/EncounterManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/AudioManager.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/ResultHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

namespace {

using std::to_string;

constexpr int kMostCardsShown = 4;  // the animation shows at most four clue or interrogation cards
// OpenWith compares the first grenade's id with this to choose between grenade states 1 and 2.
constexpr int kFirstGrenadeCardID = 4;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetBar(const engine::Ref<engine::GameObject>& bar, float fill) {
    if (bar) bar->transform()->localScale = {fill, 1, 1};
}

// The experience needed to leave level `level`: row level - 1 of the level table.
int HeroExperienceNeeded(const Player& player, int level) {
    // Level 1 reads row 0; a level below 1 or past the last row gives 0 instead of reading outside
    // the table.
    if (level < 1 || level > static_cast<int>(player.korvanLevel.size())) return 0;
    return player.korvanLevel[static_cast<size_t>(level - 1)].xpNextLevel;
}

const ResultData* Results() {
    const EncounterManager* manager = EncounterManager::Instance();
    return manager ? &manager->resultData : nullptr;
}

std::string Capitals(std::string text) {
    // Each character goes through unsigned char because std::toupper is undefined for negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The entry on display of an action or trait list; null when none is.
const CardDuplicates* Shown(const std::vector<CardDuplicates>& list, int count) {
    // With three entries, a count of 3 shows index 2 and a count of 1 shows index 0; a count of 0
    // gives -1 and so null. An entry without a card also gives null, so callers may dereference
    // duplicateSelected unchecked. The result points into the list and is good only while the list
    // is unchanged.
    const int shown = count - 1;
    if (shown < 0 || shown >= static_cast<int>(list.size()) ||
        !list[static_cast<size_t>(shown)].duplicateSelected)
        return nullptr;
    return &list[static_cast<size_t>(shown)];
}

}  // namespace

template <class Screen>
void RewardsScreen<Screen>::Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

template <class Screen>
bool RewardsScreen<Screen>::OpenWith(const char* traitCardParameter, bool logClueCards) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    engine::Animator* anim = Anim();
    if (!r || !player || !anim) {
        engine::Log::Error("RewardsScreen: no results, no Player or no animator; the screen stays shut");
        return false;
    }
    Show(specialActionCardBadge, false);
    SetText(creditsValueText, "+" + to_string(r->creditsEarned));
    SetText(xpValueText, "+" + to_string(r->xpEarned));
    SetText(korvanLevelText, "Level " + to_string(player->level));
    Show(static_cast<Screen*>(this)->RewardObj(), true);
    // Clears a tap still pending from an earlier showing, which could otherwise move the new
    // sequence on by itself.
    anim->ResetTrigger(animTriggerName);

    if (r->cluesEarned <= kMostCardsShown) {
        SetParameter(clueCardsState, r->cluesEarned);
        if (logClueCards) {
            engine::Log::Error("You got " + to_string(r->cluesEarned) + " clue cards");
            engine::Log::Error("Clue cards state is set to: " + to_string(anim->GetInteger(clueCardsState)));
        }
    } else {
        SetParameter(clueCardsState, kMostCardsShown);
        DebugLog("You have more than 4 clue cards this encounter. Anim only supports 4");
    }
    const int interrogations = static_cast<int>(r->interrogationCardsEarned.size());
    if (interrogations > kMostCardsShown)
        DebugLog("You have more than 4 interrogation cards this encounter. Anim only supports 4");
    SetParameter(interrogationCardsState, std::min(interrogations, kMostCardsShown));

    actionCardCount = static_cast<int>(r->actionCardsEarned.size());
    SetParameter(actionCardState, actionCardCount);
    if (actionCardCount > 0) SetShownActionCard();
    traitCardCount = static_cast<int>(r->traitCardsEarned.size());
    SetParameter(traitCardParameter, traitCardCount);
    // Action and trait pages share the same labels, so the first trait page is written here only
    // when no action page comes before it.
    if (traitCardCount > 0 && actionCardCount == 0) SetShownTraitCard();

    // Two yes-or-no answers in one number: 0 for neither pack, 1 for med only, 2 for armour only,
    // 3 for both.
    SetParameter(consumableState, (r->armourPack.empty() ? 0 : 2) + (r->medPack.empty() ? 0 : 1));
    // Only the first grenade decides the state; the empty check must come first because front() on
    // an empty vector is undefined.
    SetParameter(grenadeState, r->grenadeEarned.empty()
                                   ? 0
                                   : (r->grenadeEarned.front()->id == kFirstGrenadeCardID ? 1 : 2));
    if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = false;
    return true;
}

template <class Screen>
void RewardsScreen<Screen>::UserInteracted() {
    if (engine::Animator* anim = Anim()) anim->SetTrigger(animTriggerName);
    if (!countUpRoutine) return;
    // The coroutine has to stop before the final values are written, or its next step would put an
    // intermediate number over them.
    this->StopCoroutine(countUpRoutine);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopCounter();
    ShowFinalValues(currentState, true);
}

template <class Screen>
void RewardsScreen<Screen>::StartCountUpCoroutine(RewardsCountUpState rewardsCountUpState) {
    // Set before the coroutine starts, because its first step runs inside StartCoroutine and
    // CountUpStep reads currentState to know what to write.
    currentState = rewardsCountUpState;
    if (countUpRoutine) this->StopCoroutine(countUpRoutine);
    countUpRoutine = this->StartCoroutine(CountUpCoroutine(rewardsCountUpState));
    // A count with nothing to count ends in its first step: a later tap has nothing to finish.
    if (!countUpRoutine.IsRunning()) countUpRoutine = {};
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCounter();
}

template <class Screen>
engine::Routine RewardsScreen<Screen>::CountUpCoroutine(RewardsCountUpState rewardsCountUpState) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) co_return;
    // These are members because CountUpStep works from them on later frames; clearing them keeps
    // one count's values out of the next.
    endInt_ = 0;
    currentKorvanXp_ = 0;
    tempCard_.reset();
    switch (rewardsCountUpState) {
        case RewardsCountUpState::XpCountUp: {
            endInt_ = r->xpEarned;
            const int level = player->level;
            // Experience no greater than the gain means the count began in the level below. At
            // level 3 with 30 experience after earning 50, and 100 needed to leave level 2, it
            // starts at 100 + 30 - 50 = 80 and shows level 2 at 80/100. Level 1 has no level
            // below, so it takes the other branch.
            if (player->experience <= r->xpEarned && level >= 2) {
                currentKorvanXp_ =
                    HeroExperienceNeeded(*player, level - 1) + player->experience - r->xpEarned;
                ShowHeroExperience(level - 1, currentKorvanXp_, HeroExperienceNeeded(*player, level - 1));
            } else {
                currentKorvanXp_ = player->experience - r->xpEarned;
                ShowHeroExperience(level, currentKorvanXp_, HeroExperienceNeeded(*player, level));
            }
            break;
        }
        case RewardsCountUpState::CreditCountUp:
            endInt_ = r->creditsEarned;
            // With 500 credits now and 200 of them just earned, the label starts at 300.
            SetText(creditsTotalText, to_string(player->credits - r->creditsEarned));
            break;
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp: {
            const bool action = rewardsCountUpState == RewardsCountUpState::ActionCardCountUp;
            const CardDuplicates* entry = action ? Shown(r->actionCardsEarned, actionCardCount)
                                                 : Shown(r->traitCardsEarned, traitCardCount);
            // The animation starts a card count only while a card page is on display.
            if (!entry) co_return;
            // Holding the card through a shared pointer keeps it alive for the whole count and
            // lets the end of the count write this card even if the page counts have changed
            // since.
            tempCard_ = entry->duplicateSelected;
            endInt_ = entry->amountOfDuplicatesGiven;
            // Each copy is worth one experience: a card now at 12 after 5 copies counts up from 7.
            // Despite its name, the field holds the card's starting value here.
            currentKorvanXp_ = tempCard_->currentXpCount - endInt_;
            ShowCardExperience(*tempCard_, currentKorvanXp_);
            break;
        }
    }
    // The clock starts only after the opening values are written. The first step follows at once,
    // without waiting for a frame; later steps run at the end of a frame.
    duration_ = kCountUpSeconds;
    startTIme_ = engine::Time::time();
    while (CountUpStep()) co_await engine::EndOfFrame{};
    // Done: a later tap, on this screen or the next, must not write this count's values again.
    countUpRoutine = {};
}

template <class Screen>
bool RewardsScreen<Screen>::CountUpStep() {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) return false;
    const float now = engine::Time::time();
    // Ending here keeps t below 1 in the code that follows, and the exact totals come from
    // ShowFinalValues rather than from the rounded steps.
    if (now >= startTIme_ + duration_) {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopCounter();
        ShowFinalValues(currentState, false);
        return false;
    }
    const float t = (now - startTIme_) / duration_;
    // For a gain of 1 or more, m climbs from 1 towards endInt_ in whole numbers: with a gain of
    // 100, half way through gives floor(1 + 99 * 0.5) = 50.
    const int m = static_cast<int>(std::floor(1.0f + static_cast<float>(endInt_ - 1) * t));
    switch (currentState) {
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp:
            if (tempCard_) ShowCardExperience(*tempCard_, currentKorvanXp_ + m);
            break;
        case RewardsCountUpState::CreditCountUp:
            SetText(creditsTotalText, to_string(player->credits + m - r->creditsEarned));
            break;
        case RewardsCountUpState::XpCountUp: {
            const int level = player->level;
            const int counted = currentKorvanXp_ + m;
            // The same test as at the start of the count, so both agree on the starting level.
            // Starting at 80 of 100, m = 19 shows the old level at 99/100, m = 20 shows the new
            // level at 0, and m = 35 shows it at 15.
            if (player->experience <= r->xpEarned && level >= 2) {
                const int below = HeroExperienceNeeded(*player, level - 1);
                if (counted < below)
                    ShowHeroExperience(level - 1, counted, below);
                else
                    ShowHeroExperience(level, counted - below, HeroExperienceNeeded(*player, level));
            } else {
                ShowHeroExperience(level, counted, HeroExperienceNeeded(*player, level));
            }
            break;
        }
    }
    return true;
}

template <class Screen>
void RewardsScreen<Screen>::ShowFinalValues(RewardsCountUpState state, bool fromTap) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) return;
    switch (state) {
        case RewardsCountUpState::XpCountUp:
            SetText(korvanLevelText, "Level " + to_string(player->level));
            // A tap can land anywhere in the count, so the bar has to be set along with the text.
            if (fromTap) {
                SetText(korvanExperienceText,
                        to_string(player->experience) + "/" + to_string(player->xpNextLevel));
                SetBar(korvanExperienceBar, ProgressFill(player->experience, player->xpNextLevel));
            } else {
                SetText(korvanExperienceText, to_string(player->experience) + "/" +
                                                  to_string(HeroExperienceNeeded(*player, player->level)));
            }
            break;
        case RewardsCountUpState::CreditCountUp:
            SetText(creditsTotalText, to_string(player->credits));
            break;
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp: {
            // A count that ran out writes the card it was started for; a tap looks up the entry on
            // display again and writes nothing if there is none.
            if (!fromTap) {
                if (tempCard_) ShowCardExperience(*tempCard_, tempCard_->currentXpCount);
                break;
            }
            const bool action = state == RewardsCountUpState::ActionCardCountUp;
            const CardDuplicates* entry = action ? Shown(r->actionCardsEarned, actionCardCount)
                                                 : Shown(r->traitCardsEarned, traitCardCount);
            if (entry)
                ShowCardExperience(*entry->duplicateSelected, entry->duplicateSelected->currentXpCount);
            break;
        }
    }
}

template <class Screen>
void RewardsScreen<Screen>::SetShownActionCard() {
    // Reads actionCardCount, so a caller moving to another page must change the count first.
    // Without results or a matching entry the labels keep what they had.
    const ResultData* r = Results();
    if (const CardDuplicates* entry = r ? Shown(r->actionCardsEarned, actionCardCount) : nullptr)
        ShowEntry(*entry);
}

template <class Screen>
void RewardsScreen<Screen>::SetShownTraitCard() {
    const ResultData* r = Results();
    if (const CardDuplicates* entry = r ? Shown(r->traitCardsEarned, traitCardCount) : nullptr)
        ShowEntry(*entry);
}

template <class Screen>
void RewardsScreen<Screen>::ShowEntry(const CardDuplicates& entry) {
    const BaseCard& card = *entry.duplicateSelected;
    // For a card now at 12 after 5 copies, a screen that shows the experience before the gain
    // opens the page at 7, where the count-up begins; the other kind opens it at 12.
    const int before = Screen::kPageShowsExperienceBeforeGain ? entry.amountOfDuplicatesGiven : 0;
    ShowCardPage(card, entry.amountOfDuplicatesGiven, card.currentXpCount - before);
}

template <class Screen>
void RewardsScreen<Screen>::ShowCardPage(const BaseCard& card, int copies, int experience) {
    SetText(actionCardNameText, card.cardName);
    SetText(actionCardDuplicateCountText, "x" + to_string(copies));
    if (actionCardImage) actionCardImage->SetSprite(card.artwork);
    SetText(rarityValueText, Capitals(engine::EnumName(card.cardRarity)));
    const int need = CardExperienceNeeded(card);
    SetText(cardQuantityText, to_string(experience) + " / " + to_string(need));
    SetBar(cardQuantityBarFill, ProgressFill(experience, need));
}

template <class Screen>
void RewardsScreen<Screen>::ShowCardExperience(const BaseCard& card, int experience) {
    // Writes only the quantity and its bar, so a running count leaves the card's name, image and
    // rarity alone.
    const int need = CardExperienceNeeded(card);
    SetText(cardQuantityText, to_string(experience) + "/" + to_string(need));
    SetBar(cardQuantityBarFill, ProgressFill(experience, need));
}

template <class Screen>
void RewardsScreen<Screen>::ShowHeroExperience(int level, int experience, int needed) {
    SetText(korvanLevelText, "Level " + to_string(level));
    SetText(korvanExperienceText, to_string(experience) + "/" + to_string(needed));
    SetBar(korvanExperienceBar, ProgressFill(experience, needed));
}

template <class Screen>
void RewardsScreen<Screen>::SetParameter(const char* name, int value) {
    if (engine::Animator* anim = Anim()) anim->SetInteger(name, value);
}

// Static, so it can be called without a screen at hand; the screen, the tap catcher and the menu
// are each looked up and skipped if absent. On closing, the screen and the catcher go away before
// the menu is asked for its level-up animation, so neither is left active over it.
template <class Screen>
void RewardsScreen<Screen>::EnterInteractionState(bool isFinalAnim, ScreenColliderState waiting) {
    ScreenCollider* catcher = ScreenCollider::Current();
    if (!isFinalAnim) {
        if (catcher) catcher->EnableScreenCollider(waiting);
        return;
    }
    Screen* screen = Screen::Instance();
    if (screen && screen->RewardObj()) screen->RewardObj()->SetActive(false);
    if (catcher) catcher->gameObject()->SetActive(false);
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->CheckAndPlayLevelUpAnim();
}

// The template's member functions are defined in this source file, so each screen type must be
// instantiated here or its calls from other sources will not link. Both need their full class
// definitions, because the code casts to Screen and calls its methods.
template class RewardsScreen<VarnelsRewardsHandler>;
template class RewardsScreen<CodeAlertsRewardsHandler>;

}  // namespace game
