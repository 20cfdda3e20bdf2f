/*
 * Computes the offset from total time, not by adding steps: at 0.5 units a second it is 2 after 4
 * seconds.
 */
#include "game/presentation/ScrollingTexture.h"

#include "engine/loop/Time.h"
#include "engine/render/Assets.h"

namespace game {

void ScrollingTexture::Update() {
    const float t = engine::Time::time();
    offsetX = t * scrollX;
    offsetY = t * scrollY;
    if (auto material = engine::Assets::Current().FindMaterial(scrollingMaterial))
        material->SetMainTextureOffset({offsetX, offsetY});
}

}  // namespace game
