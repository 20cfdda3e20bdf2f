#pragma once
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// Developer tool: when enabled, a slot of its object's rig shows its attachment remapped to a sprite.
class AddAttachmentSlotTest : public engine::Behaviour {
public:
    std::string slotName;
    std::string sprite;
    std::string originalMaterial;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("slotName", slotName);
        v("sprite", sprite);
        v("originalMaterial", originalMaterial);
    }

    void OnEnable() override;
};

}  // namespace game
