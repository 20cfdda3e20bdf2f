#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Games-services sign-in: configured and signed in when enabled. Enabled again while signed in it keeps
// the player signed in; AuthenticateUser itself is a toggle, signing out a signed-in player.
class GooglePlayServiceHandler : public engine::Behaviour {
public:
    void OnEnable() override;
    void AuthenticateUser();
};

}  // namespace game
