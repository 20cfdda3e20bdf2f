#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class PerpManager;

// The tap handler on a perp's rig that opens the perp's close-up inspection.
class PerpSelection : public engine::Behaviour {
public:
    engine::Ref<PerpManager> currentPerp;  // the perp last pressed

    // The tap is over: the body cam opens on the pressed perp, or closes when it shows it already.
    void StopHoldRoutine();
};

}  // namespace game
