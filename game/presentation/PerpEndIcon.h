#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class PerpManager;

// One arrested, dead or surrendered icon, placed over the perp it is shown for.
class PerpEndIcon : public engine::Behaviour {
public:
    engine::Ref<PerpManager> assignedPerp;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }

    // Shown over the perp: its position and the offsets.
    virtual void DisplayIcon(PerpManager& perp, float yOffset, float zOffset);
    // Hidden at its parent's origin.
    virtual void ResetIcon();
    virtual void HideIcon();
    virtual void ShowIcon();
};

}  // namespace game
