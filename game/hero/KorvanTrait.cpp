/*
 * Keeps the trait's charge in step with what the screen shows of it. UpdateTraitBar adds to
 * specialCount and redraws, Update turns a tap into UseTrait, and UseTrait hands the trait to
 * EncounterManager and empties the bar. Whether the bar is full is read from the bar object's
 * scale through Fill, while specialCount feeds the counter text and the next fill, so the two have
 * to change together. The cost is read from the card in the slot, but the card that fires is
 * looked up in the loadout.
 */
#include "game/hero/KorvanTrait.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/combat/NameplateManager.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/CardTargeting.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {

// The tutorial's last part, in which the player must use the trait before playing on.
// Asked every frame: the lesson's step is looked at before the preference, which is looked up by name.
bool InTutorialTraitLesson() {
    const NewTutorialManager* tutorial = NewTutorialManager::Instance();
    return tutorial && tutorial->progress == TutorialProgress::Part7 && engine::Preferences::GetInt("Tutorial") == 0;
}

}  // namespace

// The scale doubles as stored state: a bar that has reached 1 counts as full until UseTrait or
// ResetTraitBar sets it to 0. Without a bar object the answer is 0, so UseTrait stops at its fill
// check.
float KorvanTrait::Fill() const {
    return traitBar ? traitBar->transform()->localScale.x : 0.0f;
}

std::shared_ptr<BaseCard> KorvanTrait::LoadoutTrait() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    const Player* player = Player::Instance();
    // Two nulls are possible here, no entry for the deck and an entry that holds no card. Both
    // reach the caller as null.
    const auto* trait = decks && player ? decks->Trait(player->currentDeck) : nullptr;
    return trait ? *trait : nullptr;
}

std::optional<int> KorvanTrait::ChargeNeeded() const {
    const CardManager* slot = traitCard.TryGet();
    if (!slot || !slot->cardInstance) return std::nullopt;
    // A trait that needs no charge would divide by nothing: it needs the least charge there is.
    return std::max(slot->cardInstance->moveCost, 1);
}

void KorvanTrait::WriteCounter() const {
    const std::optional<int> needed = ChargeNeeded();
    if (!needed || !nameplate || !nameplate->specialText) return;
    nameplate->specialText->SetText(engine::Format("{0} / {1}", std::min(specialCount, *needed), *needed));
}

void KorvanTrait::SetFill(float fill) const {
    if (traitBar) traitBar->transform()->localScale = {fill, 1, 1};
}

void KorvanTrait::PlayState(const char* state) const {
    if (traitAnimator) traitAnimator->Play(state);
}

// Sets the scale to exactly 1 even when the last card overshot the need.
void KorvanTrait::ShowFull() const {
    SetFill(1);
    if (traitCard) traitCard->ChangeToRegularColours();
    PlayState("trait_at_max");
}

void KorvanTrait::OnEnable() {
    if (std::shared_ptr<BaseCard> trait = LoadoutTrait(); trait && traitCard) traitCard->StyleCard(trait);
    WriteCounter();
    if (Fill() >= 1) {
        ShowFull();
    } else {
        PlayState("trait_not_max");
        if (traitCard) traitCard->ChangeToDisabledColours();
    }
}

void KorvanTrait::UpdateTraitBar(std::shared_ptr<BaseCard> cardUsed) {
    const std::optional<int> needed = ChargeNeeded();
    if (!cardUsed) {
        engine::Log::Error("KorvanTrait.UpdateTraitBar: no card was played; the bar is left as it is");
        return;
    }
    if (!needed) {
        if (!reportedNoTrait_)
            engine::Log::Warning("KorvanTrait: the trait slot shows no trait card; the bar is not charged");
        reportedNoTrait_ = true;
        return;
    }
    reportedNoTrait_ = false;
    // ChargeNeeded has already found the slot and its card, so both are read here without a test.
    if (const int cost = traitCard->cardInstance->moveCost; cost < 1)
        engine::Log::Warning("KorvanTrait: trait card " + std::to_string(traitCard->cardInstance->id) +
                             " costs " + std::to_string(cost) + "; it is charged as a trait of cost 1");
    specialCount += cardUsed->moveCost;
    if (Fill() >= 1) {
        // Full stays full: the count grows on, the counter text is not rewritten.
        ShowFull();
        return;
    }
    // Whole-number division would give 0 until the bar is full, hence the casts. For a trait of
    // cost 5, a count of 3 gives 0.6; a card of cost 4 then makes it 7, which gives 1.4 and takes
    // the full branch, with the counter capped at 5 / 5.
    const float fill = static_cast<float>(specialCount) / static_cast<float>(*needed);
    WriteCounter();
    if (fill >= 1) {
        ShowFull();
        if (engine::Preferences::GetInt("Tutorial") == 0) traitReady = true;
    } else {
        PlayState("trait_not_max");
        if (traitCard) traitCard->ChangeToDisabledColours();
        SetFill(fill);
    }
}

void KorvanTrait::Update() {
    if (engine::Input::GetPointerUp()) {
        const auto hit = RayFromPointer(HeroPickCamera());
        const EncounterManager* manager = EncounterManager::Instance();
        if (hit && traitCollider && hit->collider.GetObject() == traitCollider.GetObject() && manager &&
            !manager->korvanPlayedCard && manager->isPlaying)
            UseTrait();
    }
    TutorialHint();
}

void KorvanTrait::TutorialHint() {
    if (!InTutorialTraitLesson()) return;
    const EncounterManager* manager = EncounterManager::Instance();
    const EncounterCore* core = manager ? manager->encounterCore.TryGet() : nullptr;
    // While the core waits, the hint and the slots stay as the last frame left them.
    if (core && core->waitingOnKorvansGo) return;
    // Holds from the moment the bar fills until the trait is tapped. The same flag is written to
    // the slots each frame, so the tap that clears it also unlocks the cards.
    const bool mustUseTrait = traitReady && !hasUsedTrait;
    if (const TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance();
        hints && hints->useSpecialCardObj && hints->useSpecialCardObj->activeSelf() != mustUseTrait)
        hints->useSpecialCardObj->SetActive(mustUseTrait);
    if (const KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& slot : decks->cardPool)
            if (slot) slot->isDisabled = mustUseTrait;
}

void KorvanTrait::UseTrait() {
    if (InTutorialTraitLesson()) hasUsedTrait = true;
    if (Fill() < 1) {
        DebugLog("Trait not full!");
        return;
    }
    const std::shared_ptr<BaseCard> trait = LoadoutTrait();
    EncounterManager* manager = EncounterManager::Instance();
    if (!trait || !manager) {
        // The charge is kept: nothing would fire if the bar were emptied now.
        engine::Log::Error(std::string("KorvanTrait.UseTrait: ") +
                           (trait ? "no EncounterManager" : "the loadout in use has no trait card") +
                           "; the bar stays full");
        return;
    }
    specialCount = 0;
    WriteCounter();
    if (AudioManager* audio = AudioManager::Instance())
        if (const CardManager* slot = traitCard.TryGet(); slot && slot->cardInstance)
            audio->PlayKorvanVO(slot->cardInstance->korvanVOClip);
    manager->UseKorvanTrait(trait);
    // The scale drops only after the call to the manager, so Fill still reads 1 while that call
    // runs.
    SetFill(0);
    PlayState("trait_not_max");
}

// Empties the bar without firing anything. The tutorial flags traitReady and hasUsedTrait are left
// alone.
void KorvanTrait::ResetTraitBar() {
    SetFill(0);
    specialCount = 0;
    WriteCounter();
    PlayState("trait_not_max");
    if (traitCard) traitCard->ChangeToDisabledColours();
}

}  // namespace game
