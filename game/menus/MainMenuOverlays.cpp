// The main menu's three overlays: the reward of a collected commendation or daily task, the level-up,
// and the cards of an opened pack. Each is paced by its animation: hooks on its states call back here,
// and taps reach it through the tap catcher.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/Player.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ShopManager.h"
#include "game/results/LevelProgress.h"

namespace game {

namespace {

using std::to_string;

constexpr float kPackCountUpSeconds = 1.5f;
constexpr const char* kStateParameter = "State";
constexpr const char* kTapTrigger = "UserInteracted";

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Copies(int amount) {
    return "x" + to_string(amount);
}

// The stage an entry of a pack shows, or none for a kind the reveal has no stage for.
struct Stage {
    PackResultsState state = PackResultsState::NotSet;
    // Whether the card itself goes with the stage. Without it packDuplicate holds no card, and a
    // count-up started on that stage ends at once.
    bool passesCard = false;
    // Set for special actions that are neither armour nor health; it picks the red tint over the
    // purple one.
    bool isGrenade = false;
};

// Chooses the stage by card type, then by main effect for special actions and by id for
// interrogation cards. An empty result makes PackResultsRoutine log the card and move on.
std::optional<Stage> StageOf(const BaseCard& card) {
    switch (card.cardType) {
        case CardType::Action:
            return Stage{PackResultsState::ActionCard, true, false};
        case CardType::Trait:
            return Stage{PackResultsState::SpecialCard, true, false};
        case CardType::SpecialAction: {
            const std::shared_ptr<CardLevel> row = card.CurrentLevelRow();
            // A card with no level row or no main effect counts as Damage, so it still gets the
            // red SpecialCard stage instead of being passed over.
            const auto effect = row && row->mainEffect ? row->mainEffect->effectType : CardEffect::EffectType::Damage;
            if (effect == CardEffect::EffectType::Armour) return Stage{PackResultsState::ArmourCard, true, false};
            if (effect == CardEffect::EffectType::Health) return Stage{PackResultsState::MedipackCard, true, false};
            return Stage{PackResultsState::SpecialCard, true, true};
        }
        case CardType::Interrogation: {
            // Each of these cards has a stage of its own, so the id decides. A new interrogation
            // card needs a row here, or the reveal passes it over.
            static constexpr std::pair<int, PackResultsState> kInterrogationStages[] = {
                {68, PackResultsState::InterrogateCard},
                {69, PackResultsState::IntimidateCard},
                {70, PackResultsState::ThreatenCard},
                {85, PackResultsState::PolygraphCard}};
            for (const auto& [id, state] : kInterrogationStages)
                if (card.id == id) return Stage{state, false, false};
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Commendation reward.

void MainMenuCanvas::SetCommendationRewardState(int /*state*/) {
    // One countdown takes the counter from 1 to 0, so the first entry of the loop state already
    // brings the animator's integer to 0.
    commendationRewardInt = 1;
    // Despite its name, commendationRewardState holds the name of the animator parameter; the
    // value is in commendationRewardInt.
    if (commendationRewardAnim) commendationRewardAnim->SetInteger(commendationRewardState, commendationRewardInt);
}

void MainMenuCanvas::CountDownCommendationRewardLoop() {
    --commendationRewardInt;
    if (commendationRewardAnim) commendationRewardAnim->SetInteger(commendationRewardState, commendationRewardInt);
}

void MainMenuCanvas::SkipCommendation() {
    if (commendationRewardAnim) commendationRewardAnim->SetTrigger("Skip");
}

void MainMenuCanvas::ResetCommendationRewardState() {
    // The counter and the animator's integer are reset together, so the next countdown does not
    // start from a stale value.
    commendationRewardInt = 0;
    if (commendationRewardAnim) commendationRewardAnim->SetInteger(commendationRewardState, 0);
}

// Level-up.

void MainMenuCanvas::CheckAndPlayLevelUpAnim() {
    // The flag is only read here, so another call before it is cleared shows the overlay again.
    if (!playLevelAnim) return;
    if (levelUpObj) levelUpObj->SetActive(true);
    // The level is read at the time of showing: a player who went from 4 to 6 in between sees one
    // overlay, reading 6.
    if (const Player* player = Player::Instance()) SetText(levelUpText, to_string(player->level));
    if (rayCaster) rayCaster->SetEnabled(false);
    PlayMenuSound(&AudioManager::PlayLevelUp);
}

void MainMenuCanvas::UserInteractedWithLevelUp() {
    if (levelUpAnim) levelUpAnim->SetTrigger(kTapTrigger);
}

// Pack results.

void MainMenuCanvas::StartCardPackAnim(std::vector<CardDuplicates> cardsRewarded) {
    // Two reveals at once would share packDuplicate and readyForNextPackStage, and a signal meant
    // for one would end the other's stage as well.
    StopCoroutine(packResultsReveal_);
    packResultsReveal_ = StartCoroutine(PackResultsRoutine(std::move(cardsRewarded)));
}

// Takes the list by value so that it lives in the coroutine's own frame: the loop holds references
// into it across many frames, long after the caller has returned.
engine::Routine MainMenuCanvas::PackResultsRoutine(std::vector<CardDuplicates> cardsRewarded) {
    if (packResultAnimObj) packResultAnimObj->SetActive(true);
    if (ShopManager* shop = shopManager.TryGet()) shop->TurnOffPurchaseWindow();
    for (const CardDuplicates& entry : cardsRewarded) {
        // Cleared before the stage is set, so that a signal left from the previous card cannot end
        // this one at once.
        readyForNextPackStage = false;
        const std::optional<Stage> stage = entry.duplicateSelected ? StageOf(*entry.duplicateSelected) : std::nullopt;
        if (!stage) {
            // Its stage would never say it is over: the reveal would hang with the menu out of reach.
            engine::Log::Warning("MainMenuCanvas: the pack holds " +
                                 (entry.duplicateSelected ? "card " + to_string(entry.duplicateSelected->id)
                                                          : std::string("an empty entry")) +
                                 ", which the pack results have no stage for; it is not shown");
            continue;
        }
        // The loop then waits, checking at the end of each frame, until readyForNextPackStage is
        // set. Cards are therefore shown strictly one after another, in list order.
        SetPackResultsStateAndMultiplierAmount(stage->state, entry.amountOfDuplicatesGiven,
                                               stage->passesCard ? entry.duplicateSelected : nullptr,
                                               stage->isGrenade);
        while (!readyForNextPackStage) co_await engine::EndOfFrame{};
    }
    readyForNextPackStage = false;
    // Reached for an empty pack too, and when every entry was passed over, so the animation is
    // always told to leave. The -1 is never displayed, as Exit fills no label.
    SetPackResultsStateAndMultiplierAmount(PackResultsState::Exit, -1, nullptr, false);
}

// Fills the labels of one stage and moves the animator to it. PackResultsRoutine calls it once for
// each card shown and a last time with Exit.
void MainMenuCanvas::SetPackResultsStateAndMultiplierAmount(PackResultsState state, int amount,
                                                           std::shared_ptr<BaseCard> cardRewarded,
                                                           bool isGrenade) {
    // Stored before anything else because the count-up takes no arguments: it reads its card and
    // number of copies from here.
    packDuplicate = {cardRewarded, amount};
    const auto setState = [this](PackResultsState s) {
        if (packResultAnim) packResultAnim->SetInteger(kStateParameter, static_cast<int>(s));
    };
    switch (state) {
        case PackResultsState::NotSet:
        case PackResultsState::Exit:
            setState(state);
            break;
        case PackResultsState::ActionCard:
            // With no card there is nothing to fill in, so the animator stays in its present
            // state.
            if (!cardRewarded) break;
            if (actionCardImage) actionCardImage->SetSprite(cardRewarded->artwork);
            SetText(actionCardMultiplierText, Copies(amount));
            SetText(actionCardNameText, cardRewarded->cardName);
            SetText(actionCardRarity, engine::EnumName(cardRewarded->cardRarity));
            setState(state);
            break;
        case PackResultsState::SpecialCard: {
            if (!cardRewarded) break;
            if (specialCardImage) specialCardImage->SetSprite(cardRewarded->artwork);
            // Traits and special actions share this stage, and the colour of the back and border
            // tells them apart.
            const engine::Color tint = isGrenade ? redActionCard : purpleSpecialCard;
            if (specialCardBack) specialCardBack->color = tint;
            if (specialCardBorder) specialCardBorder->color = tint;
            SetText(specialCardMultiplierText, Copies(amount));
            setState(state);
            SetText(specialCardNameText, cardRewarded->cardName);
            break;
        }
        case PackResultsState::ArmourCard:
            SetText(armourCardMultiplierText, Copies(amount));
            setState(state);
            break;
        case PackResultsState::MedipackCard:
            SetText(medipackCardMultiplierText, Copies(amount));
            setState(state);
            break;
        case PackResultsState::InterrogateCard:
        case PackResultsState::IntimidateCard:
        case PackResultsState::ThreatenCard:
        case PackResultsState::PolygraphCard:
            // The four interrogation stages share this one label; only the animator state differs
            // between them.
            SetText(interrogationCardMultiplierText, Copies(amount));
            setState(state);
            break;
    }
}

void MainMenuCanvas::StartPackResultsCountUp() {
    StopCoroutine(packResultsRoutine);
    packResultsRoutine = StartCoroutine(PackResultsCountUpRoutine());
    // A count-up that finds no card ends without clearing the handle, so a finished one is dropped
    // here. UserInteractedWithPackResultsAnim takes a set handle to mean that a count is running.
    if (!packResultsRoutine.IsRunning()) packResultsRoutine = {};
}

engine::Routine MainMenuCanvas::PackResultsCountUpRoutine() {
    // Holds its own pointer to the card, since packDuplicate is overwritten when the next stage
    // begins.
    const std::shared_ptr<BaseCard> card = packDuplicate.duplicateSelected;
    if (!card) co_return;
    const int copies = packDuplicate.amountOfDuplicatesGiven;
    // The pack opening has already added the copies: the count starts from before them.
    const int base = card->currentXpCount - copies;
    ShowPackExperience(*card, base);
    const float start = engine::Time::time();
    for (float elapsed = 0; elapsed < kPackCountUpSeconds; elapsed = engine::Time::time() - start) {
        const float t = std::clamp(elapsed / kPackCountUpSeconds, 0.0f, 1.0f);
        // Counts from 1 up towards the number of copies. With 5 copies and a total of 12, base is
        // 7: the first frame shows 7 + 1 = 8, and halfway, at 0.75 seconds, floor(1 + 4 x 0.5) = 3
        // gives 10.
        const int counted = static_cast<int>(std::floor(1.0f + static_cast<float>(copies - 1) * t));
        ShowPackExperience(*card, base + counted);
        co_await engine::NextFrame{};
    }
    // The loop ends before t reaches 1, where the full 5 copies of that example would first be
    // counted, so the final 12 is shown here.
    ShowPackExperience(*card, card->currentXpCount);
    // Marks the count as over, so that a later tap only fires the trigger.
    packResultsRoutine = {};
}

// Passes the tap to the animation and, if a count is running, jumps it to its end.
void MainMenuCanvas::UserInteractedWithPackResultsAnim() {
    if (packResultAnim) packResultAnim->SetTrigger(kTapTrigger);
    if (!packResultsRoutine) return;
    // Stopping the routine skips its last steps, so clearing the handle and showing the final
    // total are done here instead.
    StopCoroutine(packResultsRoutine);
    packResultsRoutine = {};
    if (packDuplicate.duplicateSelected)
        ShowPackExperience(*packDuplicate.duplicateSelected, packDuplicate.duplicateSelected->currentXpCount);
}

// Writes the pair as text, such as 8/20, and stretches the bar along x only. The card supplies the
// amount needed, while the experience is passed in because the count-up shows totals the card has
// already gone past.
void MainMenuCanvas::ShowPackExperience(const BaseCard& card, int experience) {
    const int needed = CardExperienceNeeded(card);
    SetText(actionCardQuantityText, to_string(experience) + "/" + to_string(needed));
    if (actionCardQuantityBar) actionCardQuantityBar->transform()->localScale = {ProgressFill(experience, needed), 1, 1};
}

}  // namespace game
