#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The automatic traits the player has unlocked. They are only listed: nothing shows or applies them in
// a fight.
class AutoTraitHandler : public MonoSingleton<AutoTraitHandler> {
public:
    std::vector<std::shared_ptr<BaseCard>> selectedAutoTraits;
    bool autoTraitAnimComplete = false;
    engine::Ref<engine::GameObject> autoTraitObject;
    engine::Ref<engine::Image> traitImage;
    bool autoTraitDisplayingComplete = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("autoTraitAnimComplete", autoTraitAnimComplete);
        v("autoTraitObject", autoTraitObject);
        v("traitImage", traitImage);
        v("autoTraitDisplayingComplete", autoTraitDisplayingComplete);
    }

    // Lists every unlocked automatic trait of the card table.
    void Awake() override;
    // Adds the card unless the list holds it already.
    void AddSelectedAutoTrait(std::shared_ptr<BaseCard> newSelection);
};

}  // namespace game
