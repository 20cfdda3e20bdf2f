/*
 * Draws uniform ints and floats from one shared generator, or hands out queued values first. The
 * state is built on first use and seeded from the clock and the system's entropy device. Ints and
 * floats have separate script queues, and a draw looks at its own queue before it advances the
 * generator, so scripted results leave the seeded sequence where it was.
 */
#include "engine/platform/Random.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Advances x through the reference, so repeated calls on one variable give successive words. The
// arithmetic relies on unsigned wraparound.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Xoshiro256 {
    uint64_t s[4] = {};

    void Seed(uint64_t seed) {
        // SplitMix64 never yields four zero words, which xoshiro must avoid.
        for (uint64_t& word : s) word = SplitMix64(seed);
    }

    uint64_t Next() {
        // The result and t both come from s[1] as it was before the update, so they must be taken
        // before the lines that change it.
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    // Takes the upper half of the 64-bit word.
    uint32_t Next32() { return static_cast<uint32_t>(Next() >> 32); }

    // Unbiased integer in [0, bound), bound > 0 (Lemire's multiply-and-reject).
    uint32_t Below(uint32_t bound) {
        uint64_t m = uint64_t{Next32()} * bound;
        uint32_t low = static_cast<uint32_t>(m);
        // The high half of the product is the answer and the low half decides on rejection. The
        // threshold is 2^32 mod bound, for 6 it is 4, so low halves 0 to 3 are drawn again. As it
        // is less than bound, the division is skipped when low is already bound or more.
        if (low < bound) {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = uint64_t{Next32()} * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }
};

uint64_t EntropySeed() {
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (uint64_t{device()} << 32) | device();
    } catch (...) {
        // No entropy device: the clock alone still varies from run to run.
    }
    return seed;
}

struct RandomState {
    Xoshiro256 generator;
    // Kept separately because the generator's own words change with each draw.
    uint64_t seed = 0;
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
    bool warnedInt = false;
    bool warnedFloat = false;

    RandomState() { Reseed(EntropySeed()); }
    void Reseed(uint64_t value) {
        seed = value;
        generator.Seed(value);
    }
};

RandomState& State() {
    static RandomState state;
    return state;
}

constexpr uint32_t kFloatSteps = 1u << 24;  // every step is exact in a float

// Below gives 0 to 2^24 inclusive, so both 0 and 1 can come out; 2^23 gives exactly 0.5.
float DrawUnit(Xoshiro256& generator) {
    return static_cast<float>(generator.Below(kFloatSteps + 1)) / static_cast<float>(kFloatSteps);
}

std::optional<float> PopScriptedFloat(float lo, float hi) {
    RandomState& state = State();
    if (state.scriptedFloats.empty()) return std::nullopt;
    float value = state.scriptedFloats.front();
    state.scriptedFloats.pop_front();
    // Written as a negated test so that a NaN, which fails both comparisons, is warned about too.
    if (!(value >= lo && value <= hi) && !state.warnedFloat) {
        state.warnedFloat = true;
        Log::Warning("Random: scripted float " + std::to_string(value) + " is outside [" +
                     std::to_string(lo) + ", " + std::to_string(hi) + "]");
    }
    return value;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before the script is looked at, so a queued int stays queued.
    if (minInclusive == maxExclusive) return minInclusive;
    RandomState& state = State();
    const bool mirrored = minInclusive > maxExclusive;
    if (!state.scriptedInts.empty()) {
        int value = state.scriptedInts.front();
        state.scriptedInts.pop_front();
        const bool inside = mirrored ? (value > maxExclusive && value <= minInclusive)
                                     : (value >= minInclusive && value < maxExclusive);
        if (!inside && !state.warnedInt) {
            state.warnedInt = true;
            Log::Warning("Random: scripted int " + std::to_string(value) + " is outside the range of Range(" +
                         std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
        }
        return value;
    }
    // Spans up to 2^32 - 1 fit in uint32 even when the int difference would overflow.
    if (mirrored) {
        // Counts down from the first argument: Range(5, 2) has span 3, draws 0 to 2 and gives 5, 4
        // or 3.
        const uint32_t span = static_cast<uint32_t>(minInclusive) - static_cast<uint32_t>(maxExclusive);
        return static_cast<int>(static_cast<uint32_t>(minInclusive) - state.generator.Below(span));
    }
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int>(static_cast<uint32_t>(minInclusive) + state.generator.Below(span));
}

float Random::Range(float a, float b) {
    const float lo = std::fmin(a, b);
    const float hi = std::fmax(a, b);
    if (std::optional<float> scripted = PopScriptedFloat(lo, hi)) return *scripted;
    const float t = DrawUnit(State().generator);
    // The sum below could round to a neighbour of b, so the upper draw returns b itself.
    if (t == 1.0f) return b;
    // Worked in double, since b - a can exceed the float range when the ends are large and of
    // opposite sign.
    const float value = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    // Rounding may step just past an end; the range is closed, so hold it inside.
    if (!std::isfinite(value)) return a;
    return std::fmin(std::fmax(value, lo), hi);
}

float Random::Value() {
    if (std::optional<float> scripted = PopScriptedFloat(0.0f, 1.0f)) return *scripted;
    return DrawUnit(State().generator);
}

// Restarts the generator only; queued script values stay and are still served first.
void Random::Seed(uint64_t seed) {
    State().Reseed(seed);
}

uint64_t Random::CurrentSeed() {
    return State().seed;
}

void Random::ScriptInts(std::vector<int> values) {
    RandomState& state = State();
    // Appends to what is still queued, and the warning flag is cleared so that the added values
    // can warn again.
    state.scriptedInts.insert(state.scriptedInts.end(), values.begin(), values.end());
    state.warnedInt = false;
}

void Random::ScriptFloats(std::vector<float> values) {
    RandomState& state = State();
    state.scriptedFloats.insert(state.scriptedFloats.end(), values.begin(), values.end());
    state.warnedFloat = false;
}

// Later draws go on from the generator's present position, not from the seed.
void Random::ClearScript() {
    RandomState& state = State();
    state.scriptedInts.clear();
    state.scriptedFloats.clear();
    state.warnedInt = false;
    state.warnedFloat = false;
}

}  // namespace engine
