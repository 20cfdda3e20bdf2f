#pragma once
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace engine {

// Vertex data, per vertex: position, normal and colour (either list may be empty).
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("vertices", vertices);
        v("normals", normals);
        v("colors", colors);
    }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

}  // namespace engine
