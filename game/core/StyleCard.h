#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/core/BaseCard.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// A card face in the world: name, art, a trim coloured by the card's role, move cost, effect value,
// uses or copies left and rarity pips. Redraws when a card with the id it shows levels up.
class StyleCard : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> cardName;
    engine::Ref<engine::SpriteRenderer> background;  // left as the scene sets it
    engine::Ref<engine::SpriteRenderer> cardArtwork;
    engine::Ref<engine::SpriteRenderer> cardTrim;
    engine::Color armorTrimColor;
    engine::Color damageTrimColor;
    engine::Color healthTrimColor;
    engine::Color specialTrimColor;
    engine::Color disabledColor;
    engine::Color interrogationTrimColor;
    engine::Ref<engine::TextMesh> moveCostText;
    engine::Ref<engine::TextMesh> usesCountText;
    engine::Ref<engine::TextMesh> cardEffectValueText;
    // Five expected, lowest first.
    std::optional<std::vector<engine::Ref<engine::SpriteRenderer>>> rarityIcons;
    engine::Color rareColour;
    engine::Color nonRareColour;
    engine::Ref<engine::Animator> scaleOffsetAnim;  // not used by the drawing
    std::shared_ptr<BaseCard> currentCardStyle;     // the card last drawn

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardName", cardName);
        v("background", background);
        v("cardArtwork", cardArtwork);
        v("cardTrim", cardTrim);
        v("armorTrimColor", armorTrimColor);
        v("damageTrimColor", damageTrimColor);
        v("healthTrimColor", healthTrimColor);
        v("specialTrimColor", specialTrimColor);
        v("disabledColor", disabledColor);
        v("interrogationTrimColor", interrogationTrimColor);
        v("moveCostText", moveCostText);
        v("usesCountText", usesCountText);
        v("cardEffectValueText", cardEffectValueText);
        v("rarityIcons", rarityIcons);
        v("rareColour", rareColour);
        v("nonRareColour", nonRareColour);
        v("scaleOffsetAnim", scaleOffsetAnim);
        v("currentCardStyle", currentCardStyle);
    }

    // Subscribes once, even when it runs again.
    void Awake() override;
    virtual void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);
    // Remembers the card (may be none) and draws it from its present state.
    virtual void StyleTheCard(std::shared_ptr<BaseCard> cardDetails);
    void OnDestroy() override;

    // Every pip unlit and shown.
    void ResetRarityIcons();
};

}  // namespace game
