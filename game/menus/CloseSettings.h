#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// The settings panel's close button: the audio settings are saved and the screen that was open is back.
class CloseSettings : public engine::Behaviour {
public:
    void OnCloseSettingsPressed();
};

}  // namespace game
