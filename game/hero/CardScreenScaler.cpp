/*
 * Picks the hand's scale and position once, on Awake, from screen width over height: 1080 by 2400
 * gives 0.45, below 0.5, so the tall pair.
 */
#include "game/hero/CardScreenScaler.h"

#include "engine/input/Screen.h"
#include "engine/object/Transform.h"

namespace game {

void CardScreenScaler::Awake() {
    aspectRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const bool tall = aspectRatio < 0.5f;
    transform()->localScale = engine::Vector3::One() * (tall ? appleIphoneXScale : defaultScale);
    transform()->localPosition = tall ? appleIphoneXPos : defaultPos;
}

}  // namespace game
