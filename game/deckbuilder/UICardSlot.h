#pragma once
#include "engine/ui/Image.h"
#include "game/deckbuilder/BoosterSlot.h"

namespace game {

// The booster slot on a canvas: artwork and trim are UI images; its plus and minus are bound in the
// scene.
class UICardSlot : public BoosterSlot {
public:
    std::shared_ptr<BaseCard> uiCardDetails;
    engine::Ref<engine::Image> uiCardArtwork;
    engine::Ref<engine::Image> uiCardTrim;

    template <class V>
    void Reflect(V& v) {
        BoosterSlot::Reflect(v);
        v("uiCardDetails", uiCardDetails);
        v("uiCardArtwork", uiCardArtwork);
        v("uiCardTrim", uiCardTrim);
    }

    void StyleTheCard(std::shared_ptr<BaseCard> cardDetails) override;

protected:
    std::shared_ptr<BaseCard>& Offered() override { return uiCardDetails; }
    bool SoundsOnPlus() const override { return false; }
};

}  // namespace game
