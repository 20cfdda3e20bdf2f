#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The lose screen's continue-by-advert button: shown while a continue is still offered in this
// encounter and a rewarded advert is ready, else the no-advert button in its place.
class ContinueAdAvailability : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> watchAdButton;
    engine::Ref<engine::GameObject> noAdAvailableButton;
    bool adAvailable = false;
    bool adDesired = false;  // one continue per encounter

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("watchAdButton", watchAdButton);
        v("noAdAvailableButton", noAdAvailableButton);
    }

    void OnEnable() override;
    void LateUpdate() override;
    void UpdateAdButtons();
    void ContinueAdButton(bool display);

private:
    void RefreshAvailability();
};

}  // namespace game
