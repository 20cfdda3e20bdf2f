/*
 * Keeps a light's settings as plain fields that a visitor walks through Reflect, with names
 * registered for the light types.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

// A light as state; switching it off is SetEnabled(false).
class Light : public Behaviour {
public:
    LightType lightType = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 10;      // point and spot lights
    float spotAngle = 30;  // degrees

    template <class V>
    void Reflect(V& v) {
        // Base fields are visited before the light's own.
        Behaviour::Reflect(v);
        v("lightType", lightType);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
        v("spotAngle", spotAngle);
    }
};

}  // namespace engine

// Placed outside the namespace, hence the qualified names; a new LightType value needs its own
// pair here.
ENGINE_ENUM_NAMES(engine::LightType, {engine::LightType::Directional, "Directional"},
                  {engine::LightType::Point, "Point"}, {engine::LightType::Spot, "Spot"});
