#pragma once
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes arriving (in) and leaving (out).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A curve through keys, cubic Hermite between neighbours; before the first key and after the last the
// end values hold. In a scene file: {"keys": [{"time": 0, "value": 0, "outTangent": 1}, ...]}.
class AnimationCurve {
public:
    // Kept in time order by AddKey; Evaluate sorts a copy when they are not.
    std::vector<Keyframe> keys;

    template <class V>
    void Reflect(V& v) {
        v("keys", keys);
    }

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys.
    float Evaluate(float t) const;
    // Inserts in time order; a key at the time of an existing one replaces it.
    void AddKey(Keyframe key);
    void AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0}); }
};

}  // namespace engine
