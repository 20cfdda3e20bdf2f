#pragma once
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

namespace game {

// The card face on the canvas (deck screen, collection): as StyleCard, without rarity pips, and with
// uses shown only for support and interrogation cards.
class StyleCanvasCard : public engine::Behaviour {
public:
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Image> background;  // left as the scene sets it
    engine::Ref<engine::Image> cardArtwork;
    engine::Ref<engine::Image> cardTrim;
    engine::Color armorTrimColor;
    engine::Color damageTrimColor;
    engine::Color healthTrimColor;
    engine::Color specialTrimColor;
    engine::Color disabledColor;
    engine::Color interrogationColor;
    engine::Ref<engine::Image> cardMoveCounter;  // behind the move cost
    engine::Ref<engine::Text> moveCostText;
    engine::Ref<engine::GameObject> usesCountObj;
    engine::Ref<engine::Text> usesCountText;
    engine::Ref<engine::Text> cardEffectValueText;
    std::shared_ptr<BaseCard> currentCardStyle;  // the card last drawn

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
        v("interrogationColor", interrogationColor);
        v("cardMoveCounter", cardMoveCounter);
        v("moveCostText", moveCostText);
        v("usesCountObj", usesCountObj);
        v("usesCountText", usesCountText);
        v("cardEffectValueText", cardEffectValueText);
        v("currentCardStyle", currentCardStyle);
    }

    // Subscribes once, even when it runs again.
    void Awake() override;
    virtual void UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e);
    // Remembers the card (may be none) and draws it from its present state.
    virtual void StyleTheCard(std::shared_ptr<BaseCard> cardDetails);
    void OnDestroy() override;
};

}  // namespace game
