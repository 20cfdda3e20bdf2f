#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BaseArmoury.h"

namespace game {

// Authoring preview: shows an armoury entry's art on a one- or two-handed sprite.
class ArmouryCreator : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> oneHanded;
    engine::Ref<engine::SpriteRenderer> twoHanded;
    engine::Ref<engine::SpriteRenderer> kick;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("oneHanded", oneHanded);
        v("twoHanded", twoHanded);
        v("kick", kick);
    }

    // Thrown weapons show on the one-handed sprite, two-handed guns and blades on the two-handed one;
    // the kind of the entry's first weapon card decides, and any other kind shows nothing.
    void GenerateItem(const BaseArmoury& itemDetails);
};

}  // namespace game
