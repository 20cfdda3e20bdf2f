#pragma once
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CardEnums.h"

namespace game {

// The widgets of one trait row of the profile screen; the screen fills them in.
class Trait : public engine::Behaviour {
public:
    TraitType type = TraitType::Auto;  // set by the screen; a scene's "type" names the component
    engine::Ref<engine::Text> traitName;
    engine::Ref<engine::Text> levelCount;
    engine::Ref<engine::Image> traitArtwork;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> unlockOverlay;
    engine::Ref<engine::Text> upgradeButtonText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> selectTraitButton;
    int32_t traitID = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("traitName", traitName);
        v("levelCount", levelCount);
        v("traitArtwork", traitArtwork);
        v("description", description);
        v("unlockOverlay", unlockOverlay);
        v("upgradeButtonText", upgradeButtonText);
        v("upgradeButton", upgradeButton);
        v("selectTraitButton", selectTraitButton);
        v("traitID", traitID);
    }
};

}  // namespace game
