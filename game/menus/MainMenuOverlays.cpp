// The main menu's pack results: the cards of an opened pack revealed one stage at a time, paced by the
// overlay's animation.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/core/CardEffect.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ShopManager.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string Copies(int amount) {
    return "x" + std::to_string(amount);
}

// The stage an entry is shown on; none for a kind the overlay has no stage for.
struct Stage {
    PackResultsState state = PackResultsState::NotSet;
    bool passesCard = true;
    bool isGrenade = false;
};

std::optional<Stage> StageOf(const BaseCard& card) {
    switch (card.cardType) {
        case CardType::Action:
            return Stage{PackResultsState::ActionCard};
        case CardType::Trait:
            return Stage{PackResultsState::SpecialCard};
        case CardType::SpecialAction: {
            const auto row = card.CurrentLevelRow();
            const auto effect =
                row && row->mainEffect ? row->mainEffect->effectType : CardEffect::EffectType::Damage;
            if (effect == CardEffect::EffectType::Armour) return Stage{PackResultsState::ArmourCard};
            if (effect == CardEffect::EffectType::Health) return Stage{PackResultsState::MedipackCard};
            return Stage{PackResultsState::SpecialCard, true, true};
        }
        case CardType::Interrogation:
            switch (card.id) {
                case 68:
                    return Stage{PackResultsState::InterrogateCard, false};
                case 69:
                    return Stage{PackResultsState::IntimidateCard, false};
                case 70:
                    return Stage{PackResultsState::ThreatenCard, false};
                case 85:
                    return Stage{PackResultsState::PolygraphCard, false};
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}
}  // namespace

void MainMenuCanvas::StartCardPackAnim(std::vector<CardDuplicates> cardsRewarded) {
    StopCoroutine(packResultsReveal_);
    packResultsReveal_ = StartCoroutine(PackResultsRoutine(std::move(cardsRewarded)));
}

engine::Routine MainMenuCanvas::PackResultsRoutine(std::vector<CardDuplicates> cardsRewarded) {
    if (packResultAnimObj) packResultAnimObj->SetActive(true);
    if (ShopManager* shop = shopManager.TryGet()) shop->TurnOffPurchaseWindow();
    for (const CardDuplicates& entry : cardsRewarded) {
        readyForNextPackStage = false;
        const std::optional<Stage> stage =
            entry.duplicateSelected ? StageOf(*entry.duplicateSelected) : std::nullopt;
        if (!stage) {
            // No stage would ever say it is done: the card stays credited and is passed over.
            engine::Log::Warning("MainMenuCanvas: no pack-results stage shows card " +
                                 std::to_string(entry.duplicateSelected ? entry.duplicateSelected->id : -1) +
                                 "; it is left out of the reveal");
            continue;
        }
        SetPackResultsStateAndMultiplierAmount(stage->state, entry.amountOfDuplicatesGiven,
                                               stage->passesCard ? entry.duplicateSelected : nullptr,
                                               stage->isGrenade);
        while (!readyForNextPackStage) co_await engine::EndOfFrame{};
    }
    readyForNextPackStage = false;
    SetPackResultsStateAndMultiplierAmount(PackResultsState::Exit, -1, nullptr, false);
}

void MainMenuCanvas::SetPackResultsStateAndMultiplierAmount(PackResultsState state, int amount,
                                                            std::shared_ptr<BaseCard> cardRewarded,
                                                            bool isGrenade) {
    packDuplicate = {cardRewarded, amount};
    engine::Animator* anim = packResultAnim.TryGet();
    auto setState = [anim](PackResultsState s) {
        if (anim) anim->SetInteger("State", static_cast<int>(s));
    };
    switch (state) {
        case PackResultsState::ActionCard:
            if (!cardRewarded) break;
            if (actionCardImage) actionCardImage->SetSprite(cardRewarded->artwork);
            SetText(actionCardMultiplierText, Copies(amount));
            SetText(actionCardNameText, cardRewarded->cardName);
            SetText(actionCardRarity, engine::EnumName(cardRewarded->cardRarity));
            setState(state);
            break;
        case PackResultsState::SpecialCard:
            if (!cardRewarded) break;
            if (specialCardImage) specialCardImage->SetSprite(cardRewarded->artwork);
            for (const auto* tinted : {&specialCardBack, &specialCardBorder})
                if (*tinted) (*tinted)->color = isGrenade ? redActionCard : purpleSpecialCard;
            SetText(specialCardMultiplierText, Copies(amount));
            setState(state);
            SetText(specialCardNameText, cardRewarded->cardName);
            break;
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
            SetText(interrogationCardMultiplierText, Copies(amount));
            setState(state);
            break;
        case PackResultsState::NotSet:
        case PackResultsState::Exit:
            setState(state);
            break;
    }
}

void MainMenuCanvas::ShowPackExperience(const BaseCard& card, int experience) {
    const auto row = card.CurrentLevelRow();
    const int needed = row ? row->xpNeededForNextLevel : 0;
    SetText(actionCardQuantityText, std::to_string(experience) + "/" + std::to_string(needed));
    // A level that needs nothing is full.
    const float fill =
        needed > 0 ? std::min(static_cast<float>(experience) / static_cast<float>(needed), 1.0f) : 1.0f;
    if (actionCardQuantityBar) actionCardQuantityBar->transform()->localScale = {fill, 1, 1};
}

void MainMenuCanvas::StartPackResultsCountUp() {
    packResultsRoutine = StartCoroutine(PackResultsCountUpRoutine());
}

engine::Routine MainMenuCanvas::PackResultsCountUpRoutine() {
    const std::shared_ptr<BaseCard> card = packDuplicate.duplicateSelected;
    if (!card) co_return;
    const int copies = packDuplicate.amountOfDuplicatesGiven;
    const int base = card->currentXpCount - copies;
    ShowPackExperience(*card, base);
    constexpr float kDuration = 1.5f;
    const float started = engine::Time::time();
    for (float elapsed = 0; elapsed < kDuration; elapsed = engine::Time::time() - started) {
        const float t = std::clamp(elapsed / kDuration, 0.0f, 1.0f);
        const int n = static_cast<int>(std::floor(1 + (static_cast<float>(copies) - 1) * t));
        ShowPackExperience(*card, base + n);
        co_await engine::NextFrame{};
    }
    ShowPackExperience(*card, card->currentXpCount);
    packResultsRoutine = {};
}

void MainMenuCanvas::UserInteractedWithPackResultsAnim() {
    if (packResultAnim) packResultAnim->SetTrigger("UserInteracted");
    if (!packResultsRoutine) return;
    StopCoroutine(packResultsRoutine);
    packResultsRoutine = {};
    if (packDuplicate.duplicateSelected)
        ShowPackExperience(*packDuplicate.duplicateSelected, packDuplicate.duplicateSelected->currentXpCount);
}

}  // namespace game
