#pragma once
#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

class CardManager;
class NameplateManager;

// The trait bar of the fight screen. Every card the hero plays charges it with its move cost; once the
// charge reaches the trait card's cost, a tap on the trait fires it (EncounterManager.TraitRoutine) and
// the bar is empty again.
class KorvanTrait : public MonoSingleton<KorvanTrait> {
public:
    engine::Ref<engine::GameObject> traitBar;  // its local x scale is the fill, 0 to 1
    engine::Ref<engine::BoxCollider> traitCollider;
    engine::Ref<CardManager> traitCard;           // shows the loadout's trait card
    engine::Ref<engine::Animator> traitAnimator;  // states "trait_at_max" and "trait_not_max"
    engine::Ref<NameplateManager> nameplate;      // the hero's plate: its specialText shows the charge
    int specialCount = 0;                         // move cost gathered since the bar was emptied
    bool hasUsedTrait = false;                    // tapped during the tutorial's last part
    bool traitReady = false;                      // filled up during the tutorial

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("traitBar", traitBar);
        v("traitCollider", traitCollider);
        v("traitCard", traitCard);
        v("traitAnimator", traitAnimator);
        v("nameplate", nameplate);
        v("specialCount", specialCount);
        v("hasUsedTrait", hasUsedTrait);
        v("traitReady", traitReady);
    }

    // The bar is shown with the fight screen: the trait card styled, the counter and the state set.
    void OnEnable() override;
    // The tap on the trait, and the tutorial's hint to use it.
    void Update() override;

    // The bar's fill, 0 to 1; 0 without a bar.
    float Fill() const;
    // Charges the bar with a played card's full cost.
    void UpdateTraitBar(std::shared_ptr<BaseCard> cardUsed);
    // Fires a full bar; a bar that is not full only says so.
    void UseTrait();
    void ResetTraitBar();

private:
    // The trait of the loadout in use; none for a deck index outside the four loadouts.
    static std::shared_ptr<BaseCard> LoadoutTrait();
    // The charge the trait card in the slot needs; none without a trait card.
    std::optional<int> ChargeNeeded() const;
    void WriteCounter() const;
    void SetFill(float fill) const;
    void ShowFull() const;
    void PlayState(const char* state) const;
    void TutorialHint();

    bool reportedNoTrait_ = false;  // a bar without a trait card says so once
};

}  // namespace game
