#pragma once
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// Starts the install-attribution service. Its developer key is a secret of the deployment: it is read
// from the environment (kDevKeyVariable) or else from the player's settings file in the data folder,
// never from the game's own files. Without one the service stays off: one log line, and the game's
// attribution events are not sent.
class AppsFlyerInitialization : public engine::Behaviour {
public:
    static constexpr const char* kDevKeyVariable = "KORVAN_ATTRIBUTION_DEV_KEY";

    void Start() override;

    // The key in use: the environment's when set, else the settings'; "" when neither has one.
    static std::string DevKey();
};

}  // namespace game
