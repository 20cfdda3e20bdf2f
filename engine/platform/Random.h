#pragma once
// The one random generator of the game. Seeded from entropy at start; tests and replays seed it or
// script the next draws. The distributions are our own over xoshiro256**, so a seed gives the same
// sequence with any standard library. Main thread only.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    // Uniform in [minInclusive, maxExclusive). Range(a, a) is a and draws nothing; when a > b the
    // result is in (b, a].
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [a, b], both ends included (either order).
    static float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    static float Value();

    static void Seed(uint64_t seed);
    // The seed in use, the entropy one included, so that a run can be replayed.
    static uint64_t CurrentSeed();

    // Queued results that the next draws return before the generator is asked. Ints serve
    // Range(int, int); floats serve Range(float, float) and Value(). A scripted value outside the
    // asked range is still returned, with one warning per script.
    static void ScriptInts(std::vector<int> values);
    static void ScriptFloats(std::vector<float> values);
    static void ClearScript();
};

}  // namespace engine
