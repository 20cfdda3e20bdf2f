#pragma once
#include <string>

namespace engine {

// A sound asset: its name and how long it plays, in seconds. Shared; Assets hands out one per name.
struct AudioClip {
    std::string name;
    float length = 0;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("length", length);
    }
};

}  // namespace engine
