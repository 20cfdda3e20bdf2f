/*
 * Switches the main light off while this light is enabled and on again afterwards, and keeps both
 * angles stored so that changing one axis preserves the other, with roll fixed at zero.
 */
#include "game/presentation/LightControl.h"

#include "engine/object/Transform.h"
#include "game/presentation/MainLightHandler.h"

namespace game {

void LightControl::OnEnable() {
    if (MainLightHandler* main = MainLightHandler::Instance()) main->TurnOffMainLight();
}

void LightControl::OnDisable() {
    if (MainLightHandler* main = MainLightHandler::Instance()) main->TurnOnMainLight();
}

void LightControl::ChangeXRotation(float value) {
    xRotation = value;
    transform()->localEulerAngles = {xRotation, yRotation, 0};
}

void LightControl::ChangeYRotation(float value) {
    yRotation = value;
    transform()->localEulerAngles = {xRotation, yRotation, 0};
}

}  // namespace game
