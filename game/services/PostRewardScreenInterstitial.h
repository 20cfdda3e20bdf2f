#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// On a reward screen: when the screen closes, an interstitial advert follows, at most one per
// timeBetweenAdsInSeconds, and only once the tutorial is over and a story chapter has been played since.
class PostRewardScreenInterstitial : public engine::Behaviour {
public:
    float timeBetweenAdsInSeconds = 180;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("timeBetweenAdsInSeconds", timeBetweenAdsInSeconds);
    }

    void OnDisable() override;
};

}  // namespace game
