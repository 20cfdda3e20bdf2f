#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// A page button of the world-space collection.
class CardCollectionPaging : public engine::Behaviour {
public:
    bool isNextButton = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("isNextButton", isNextButton);
    }
    void OnPointerTapped() override;
};

}  // namespace game
