#pragma once
#include <vector>

#include "engine/object/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points, its width and colour running from the first point to the last.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // False (logged) for an index outside the points.
    bool SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("positions", positions);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("useWorldSpace", useWorldSpace);
        v("loop", loop);
    }
};

}  // namespace engine
