#pragma once
// A state whose clip shows or hides the parts of its animator's object, as a clip's visibility keys
// would: on entering the state every child of the object is shown (show: true) or hidden.
//   "hooks": [{"type": "ShowChildren", "show": false}]
#include "engine/anim/StateHook.h"

namespace engine {

class ShowChildren : public StateHook {
public:
    bool show = true;

    template <class V>
    void Reflect(V& v) {
        v("show", show);
    }

    void OnStateEnter(Animator& animator) override;
};

}  // namespace engine
