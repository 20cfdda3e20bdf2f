#pragma once
#include <vector>

#include "engine/input/Ray.h"
#include "engine/object/Behaviour.h"
#include "engine/object/KeptList.h"
#include "engine/object/Math.h"

namespace engine {

// A view of the world from its object's position and rotation, looking along the object's forward (+z)
// with y up; the object's scale does not count. It fills the screen: screen points are pixels from
// the bottom-left corner, y up (see Screen). A screen point's z is a distance in front of the camera.
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras with a higher depth draw later, on top

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("orthographic", orthographic);
        v("fieldOfView", fieldOfView);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
    }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // z of the result is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // z of the screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    // The first enabled camera on an active object tagged "MainCamera", in scene order; null when none.
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (scene order among equals).
    static std::vector<Camera*> AllByDepth();
    // The same into a list whose room is kept.
    static void AllByDepth(std::vector<Camera*>& out);
    // Casts the pointer's ray through each camera, highest depth first, until one cast hits.
    template <class Cast>
    static auto CastThroughCameras(Vector2 screenPoint, Cast cast) -> decltype(cast(Ray{}, 0.0f)) {
        KeptList<Camera*, struct CastThroughCamerasList> cameras;
        AllByDepth(*cameras);
        for (auto it = cameras->rbegin(); it != cameras->rend(); ++it) {
            Ray ray = (*it)->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
            if (auto hit = cast(ray, (*it)->farClipPlane - (*it)->nearClipPlane)) return hit;
        }
        return {};
    }
};

}  // namespace engine
