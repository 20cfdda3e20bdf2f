#pragma once

namespace game {

// The main menu's and the city map's components and the methods their buttons call.
void RegisterMenuTypes();
// The shop's components, its front-page deal, daily deals and advert drone.
void RegisterShopTypes();

}  // namespace game
