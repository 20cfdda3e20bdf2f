#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/PerpEndIcon.h"

namespace game {

class PerpManager;

// The arrested, dead and surrendered icons of the fight, one of each per perp, indexed by the perp's id.
class PerpEndIconHandler : public MonoSingleton<PerpEndIconHandler> {
public:
    using Icons = std::vector<engine::Ref<PerpEndIcon>>;
    Icons arresstedIcons;
    Icons deadIcons;
    Icons surrenderIcons;
    float yOffset = 4.5f;
    float zOffset = -0.25f;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("arresstedIcons", arresstedIcons);
        v("deadIcons", deadIcons);
        v("surrenderIcons", surrenderIcons);
        v("yOffset", yOffset);
        v("zOffset", zOffset);
    }

    void DisplayArresstedIcon(PerpManager* perp);
    void DisplayDeadIcon(PerpManager* perp);
    void DisplaySurrenderIcon(PerpManager* perp);
    // Every icon of the three sets hidden at its origin, hidden, or shown again.
    void ResetAllIcons();
    void HideRemainingIcons();
    void ShowRemainingIcons();

private:
    void Display(Icons& icons, PerpManager* perp);
    void ForEachIcon(void (PerpEndIcon::*action)());
};

}  // namespace game
