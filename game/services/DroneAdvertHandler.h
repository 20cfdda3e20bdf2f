#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// What the rewarded advert service calls on the menu's advert drone that asked for an advert: the drone
// derives from this. AdWatchedSuccessfully comes when the advert was watched to its end (one closed
// early pays nothing); AdFailedToShow when it could not be shown, so the drone is never left waiting.
class DroneAdvertHandler : public engine::Behaviour {
public:
    virtual void AdWatchedSuccessfully() = 0;
    virtual void AdFailedToShow() {}
};

}  // namespace game
