#pragma once
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ComponentIndex.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Camera.h"

namespace engine {

enum class CanvasMode { Overlay, CameraPlane, World };

// The root of a UI: the elements below it are drawn and hit together.
//
// Overlay and CameraPlane canvases cover the screen in canvas units: the reference resolution scaled to
// the screen by its width, its height or a blend of the two (matchHeight 0 .. 1, in log space). Their
// Transform is driven: an Overlay canvas sits at the screen's centre, scaled so that world x and y are
// pixels; a CameraPlane canvas sits distanceFromCamera in front of `camera`, filling its view (without
// a camera it acts as an Overlay). A World canvas is placed by its own Transform, sized by its
// RectTransform, and seen through `camera`, else the main camera.
//
// A canvas under another one is part of it unless ownSortOrder gives it a sort order of its own.
// Higher sort orders are drawn on top; Overlay canvases are above all others.
class Canvas : public Behaviour {
public:
    CanvasMode mode = CanvasMode::Overlay;
    int sortOrder = 0;
    bool ownSortOrder = false;
    Vector2 referenceResolution{1080, 1920};
    float matchHeight = 0.5f;
    Ref<Camera> camera;
    float distanceFromCamera = 100;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("mode", mode);
        v("sortOrder", sortOrder);
        v("ownSortOrder", ownSortOrder);
        v("referenceResolution", referenceResolution);
        v("matchHeight", matchHeight);
        v("camera", camera);
        v("distanceFromCamera", distanceFromCamera);
    }

    bool isRootCanvas() const { return rootCanvas() == this; }
    // The outermost canvas above this one, or this one.
    Canvas* rootCanvas() const { return rootVersion_ == ComponentIndex::Version() ? root_ : FindRoot(); }
    // Drawn straight onto the screen: an overlay, or a camera canvas without its camera.
    bool IsOverlay() const { return OverlayOf(*rootCanvas()); }
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // In canvas units.
    Vector2 size() const;
    // The camera that sees the canvas; null for an overlay.
    Camera* viewingCamera() const;

    // Places a screen-space root canvas over the screen. The event system does it each frame before it
    // casts; call it after changing the screen or the camera when positions are needed at once.
    void UpdateTransform();
    static void UpdateAll();
    // Brings the layouts of the loaded scenes up to date now rather than at the frame's late update:
    // every active layout group arranges its children, the innermost first, then the root canvases are
    // placed. For code that reads positions right after changing a list.
    static void ForceUpdateCanvases();

    void OnEnable() override;

private:
    // The outermost canvas, kept until objects or components are added, removed or moved (every frame
    // places the root canvases, and the UI asks for its root all the time): the kept answer is read in
    // line, the walk made out of line.
    Canvas* FindRoot() const;
    mutable Canvas* root_ = nullptr;
    mutable uint64_t rootVersion_ = ~uint64_t{0};  // none yet
    // The scale for the screen and settings it was last worked out for: every size under the canvas
    // asks for it.
    struct Scaled {
        int width = -1, height = -1;
        Vector2 referenceResolution;
        float matchHeight = 0;
        float scale = 1;
    };
    mutable Scaled scaled_;

    // Of a root canvas, without looking for the root again.
    static bool OverlayOf(const Canvas& root) {
        return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::CameraPlane && !root.camera);
    }
    static Camera* CameraOf(const Canvas& root);
    static float ScaleOf(const Canvas& root);
    void PlaceRoot(int screenWidth, int screenHeight);

    // What the last placement of a root canvas depended on: with the same screen, settings and camera,
    // and the canvas not moved since, placing it again would give the same transform.
    struct Placement {
        int width = 0, height = 0;
        CanvasMode mode = CanvasMode::Overlay;
        Vector2 referenceResolution;
        float matchHeight = 0, distanceFromCamera = 0;
        const Camera* camera = nullptr;
        uint64_t cameraStamp = 0;
        bool orthographic = false;
        float fieldOfView = 0, orthographicSize = 0;
        uint64_t placedStamp = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement(int screenWidth, int screenHeight) const;
    Placement placed_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasMode, {engine::CanvasMode::Overlay, "Overlay"},
                  {engine::CanvasMode::CameraPlane, "CameraPlane"}, {engine::CanvasMode::World, "World"});
