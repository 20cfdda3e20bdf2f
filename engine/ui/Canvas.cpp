/*
 * Finds a canvas's root, works out its scale and size, and drives the transforms of screen-space
 * root canvases. UpdateAll compares each root's current Placement with the one stored when it was
 * last placed, and PlaceRoot writes the transform only when they differ. A kept root is tied to
 * the component index's version, a kept scale to the screen size and scaling settings, and a
 * placement also to the camera and transform stamps. ForceUpdateCanvases arranges layout groups
 * before placing, while OnEnable places its own canvas at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/object/ComponentIndex.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
Vector3 DivideSafe(Vector3 a, Vector3 b) {
    // A parent scaled to zero on an axis cannot be undone by any local scale; 0 keeps infinity and
    // NaN out of the transform.
    auto d = [](float n, float m) { return m == 0 ? 0.0f : n / m; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

void PlaceWorld(Transform& t, Vector3 position, Quaternion rotation, Vector3 scale) {
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Only the local scale can be set, so the parent's world scale is divided out: a wanted 2
    // under a parent of 4 is stored as 0.5.
    t.localScale = t.parent() ? DivideSafe(scale, t.parent()->lossyScale()) : scale;
}
}  // namespace

Canvas* Canvas::FindRoot() const {
    // The walk goes on past the first canvas found, so the last one met, the outermost, is kept.
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    root_ = root;
    rootVersion_ = ComponentIndex::Version();
    return root;
}

Camera* Canvas::viewingCamera() const {
    return CameraOf(*rootCanvas());
}

float Canvas::scaleFactor() const {
    return ScaleOf(*rootCanvas());
}

Camera* Canvas::CameraOf(const Canvas& root) {
    switch (root.mode) {
        case CanvasMode::Overlay:
            return nullptr;
        case CanvasMode::CameraPlane:
            // When this is null, PlaceRoot lays the canvas out as an overlay.
            return root.camera.TryGet();
        case CanvasMode::World:
            return root.camera ? root.camera.TryGet() : Camera::main();
    }
    return nullptr;
}

float Canvas::ScaleOf(const Canvas& root) {
    if (root.mode == CanvasMode::World) return 1;
    Vector2 ref = root.referenceResolution;
    // A reference side of zero or less would break the division and logarithm below.
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const int width = Screen::width(), height = Screen::height();
    Scaled& kept = root.scaled_;
    if (kept.width == width && kept.height == height && kept.referenceResolution == ref &&
        kept.matchHeight == root.matchHeight)
        return kept.scale;
    float byWidth = std::log2(static_cast<float>(width) / ref.x);
    float byHeight = std::log2(static_cast<float>(height) / ref.y);
    float match = std::clamp(root.matchHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: for a 1080 x 1920 reference on a 2160 x
    // 960 screen, byWidth is 1 and byHeight is -1, so a match of 0.5 gives 2^0 = 1. A plain
    // average of 2 and 0.5 would give 1.25.
    kept = {width, height, ref, root.matchHeight, std::exp2(byWidth + (byHeight - byWidth) * match)};
    return kept.scale;
}

Vector2 Canvas::size() const {
    if (isRootCanvas() && mode != CanvasMode::World) {
        float s = scaleFactor();
        // A 540 x 960 screen with a 1080 x 1920 reference has scale 0.5, so the size is again 1080
        // x 1920 units.
        return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
    }
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->size() : Vector2{};
}

void Canvas::UpdateTransform() {
    if (isRootCanvas() && mode != CanvasMode::World) PlaceRoot(Screen::width(), Screen::height());
}

Canvas::Placement Canvas::CurrentPlacement(int screenWidth, int screenHeight) const {
    Placement p;
    p.width = screenWidth;
    p.height = screenHeight;
    p.mode = mode;
    p.referenceResolution = referenceResolution;
    p.matchHeight = matchHeight;
    p.distanceFromCamera = distanceFromCamera;
    if (const Camera* cam = CameraOf(*this)) {
        p.camera = cam;
        p.cameraStamp = cam->transform()->worldStamp();
        p.orthographic = cam->orthographic;
        p.fieldOfView = cam->fieldOfView;
        p.orthographicSize = cam->orthographicSize;
    }
    p.placedStamp = transform()->worldStamp();
    return p;
}

void Canvas::PlaceRoot(int screenWidth, int screenHeight) {
    const Placement now = CurrentPlacement(screenWidth, screenHeight);
    if (now == placed_) return;
    Transform& t = *transform();
    float s = ScaleOf(*this);
    Camera* cam = CameraOf(*this);
    // The null test also guards the code below, which reads the camera.
    if (OverlayOf(*this) || !cam) {
        PlaceWorld(t, {Screen::width() / 2.0f, Screen::height() / 2.0f, 0}, Quaternion::Identity(),
                   {s, s, 1});
        placed_ = now;
        // `now` holds the stamp from before the move; kept as it is, the next comparison would
        // differ and place the canvas again.
        placed_.placedStamp = t.worldStamp();
        return;
    }
    // World units per canvas unit, so that the canvas's height fills the camera's view at the plane.
    float viewHeight =
        cam->orthographic
            ? 2 * cam->orthographicSize
            : 2 * distanceFromCamera * std::tan(cam->fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // Dividing by 360 above halves the angle while turning degrees into radians: a 90 degree view
    // at distance 100 is 2 * 100 * tan(45 degrees) = 200 high, and a canvas 1920 units high gets
    // 200 / 1920, about 0.104.
    float unit = viewHeight / (static_cast<float>(Screen::height()) / s);  // the canvas's height, as size()
    Transform& ct = *cam->transform();
    PlaceWorld(t, ct.position() + ct.forward() * distanceFromCamera, ct.rotation(), {unit, unit, unit});
    placed_ = now;
    placed_.placedStamp = t.worldStamp();
}

void Canvas::ForceUpdateCanvases() {
    const std::vector<VerticalLayoutGroup*> groups = FindObjectsOfType<VerticalLayoutGroup>();
    // Parents come before their children in the search: arranging from the end lays out a nested list
    // before the list that holds it measures it.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) (*it)->Arrange();
    UpdateAll();
}

void Canvas::UpdateAll() {
    const int width = Screen::width(), height = Screen::height();
    const auto& canvases = Engine::Current().Scenes().ComponentsOfType<Canvas>();
    auto placed = [](const auto& found) {
        const Canvas* c = found.component;
        // The root test comes last because it may have to walk up the parents when the kept root
        // is out of date.
        return found.object->activeInHierarchy() && c->isActiveAndEnabled() && c->mode != CanvasMode::World &&
               c->isRootCanvas();
    };
    // Most frames nothing a placement depends on has changed, which one read-only look finds; else all
    // are placed in order, since placing one may move what a later one depends on.
    bool changed = false;
    {
        // The inner block ends this pass before PlaceRoot writes any transform.
        const Transform::ReadOnlyPass reading;
        for (const auto& found : canvases)
            if (placed(found) && found.component->CurrentPlacement(width, height) != found.component->placed_) {
                changed = true;
                break;
            }
    }
    if (!changed) return;
    for (const auto& found : canvases)
        if (placed(found)) found.component->PlaceRoot(width, height);
}

void Canvas::OnEnable() {
    EventSystem::Current();  // a canvas needs the event system to be hit
    UpdateTransform();
}

}  // namespace engine
