#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// The world-space upgrade screen's back button: a tap returns to the deck builder.
class DeckBackButton : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }
    void OnPointerTapped() override;
};

}  // namespace game
