/*
 * Pins down the random draws that game code relies on: the range rules for ints and floats, the
 * repeatable sequence behind a seed, and the scripted values that a test can queue ahead of the
 * generator. Seed and script are static state shared by the whole process, so the fixture clears
 * the script and reseeds before each test. Several tests use the same method: note a draw, reseed,
 * do something that should not consume the generator, and expect the same draw again.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        Random::Seed(12345);
    }
    // Script values left unread by one test would otherwise be handed to the next code that draws
    // in this process.
    void TearDown() override { Random::ClearScript(); }
};

TEST_F(RandomTest, EmptyRangeGivesItsEndAndDrawsNothing) {
    for (int a : {0, 7, -3, INT_MIN, INT_MAX}) EXPECT_EQ(Random::Range(a, a), a);
    // The first draw after the empty ranges is compared with the first draw after a fresh seed. If
    // an empty range consumed a draw, the two would come from different places in the sequence.
    const int afterEmpty = Random::Range(0, 1000);
    Random::Seed(12345);
    EXPECT_EQ(Random::Range(0, 1000), afterEmpty);
}

TEST_F(RandomTest, IntDrawsStayInRangeAndCoverIt) {
    struct Case {
        // The first bound is included and the second is not, even when they are reversed: (5, -5)
        // gives -4 to 5, which is 10 values, and (1, 0) can give only 1.
        int a, b, lo, hi;  // every result in [lo, hi], and all of them seen
    };
    const Case cases[] = {
        {0, 1, 0, 0}, {0, 2, 0, 1}, {0, 10, 0, 9}, {-5, 5, -5, 4}, {5, -5, -4, 5}, {1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most 10 possible values, 2000 draws make missing one practically impossible, and
        // the fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << "," << c.b;
            ASSERT_LE(v, c.hi) << c.a << "," << c.b;
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << c.a << "," << c.b;
    }
    // The width of this range, 4294967295, does not fit in an int, so a signed subtraction inside
    // the generator would overflow. Seeing both signs shows that the draws are not stuck in one
    // half.
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatDrawsStayInClosedRange) {
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = Random::Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Reversed float bounds are accepted too, and unlike the int ranges both ends are allowed.
        const float m = Random::Range(3.0f, -2.0f);
        ASSERT_GE(m, -2.0f);
        ASSERT_LE(m, 3.0f);
    }
    // The mean of 20000 even draws strays from 0.5 by about 0.002 on average, so 0.01 leaves ample
    // room and still catches a lopsided generator.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

// Mixes the three kinds of draw so that a change in how much any of them consumes shifts
// everything after it. Ints of this size and floats convert to double exactly, so whole sequences
// can be compared with ==.
std::vector<double> Draws() {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 100));
        out.push_back(Random::Value());
        out.push_back(Random::Range(-1.0f, 1.0f));
    }
    return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Random::Seed(99);
    EXPECT_EQ(Random::CurrentSeed(), 99u);
    const std::vector<double> first = Draws();
    Random::Seed(99);
    EXPECT_EQ(Draws(), first);
    Random::Seed(100);
    EXPECT_NE(Draws(), first);
}

// Replays depend on the generator never changing; these are its first draws for seed 42.
TEST_F(RandomTest, SequenceForAKnownSeedIsStable) {
    Random::Seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{83, 378, 680, 924, 991, 769, 719, 850}));
    // The divisor is 2 to the power 24 and the numerator is below it, so the quotient is exact in
    // a float and needs no tolerance. This is the ninth draw, so it also depends on the eight ints
    // before it.
    EXPECT_EQ(Random::Value(), 12773743.0f / 16777216.0f);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstInOrder) {
    LogCapture log;
    Random::Seed(7);
    // Remembers what seed 7 gives first; the second Seed call rewinds to that point before
    // anything is scripted.
    const int unscripted = Random::Range(0, 50);
    Random::Seed(7);

    // A second ScriptInts call appends, giving the queue 3, 1, 4. Ints and floats wait in separate
    // queues, so the float draws in between do not disturb the int order.
    Random::ScriptInts({3, 1});
    Random::ScriptInts({4});
    Random::ScriptFloats({0.25f, 0.75f});
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 5), 1);
    EXPECT_EQ(Random::Range(10.0f, 20.0f), 0.75f);  // out of range, still returned
    EXPECT_EQ(Random::Range(0, 5), 4);
    EXPECT_EQ(Random::Range(0, 50), unscripted);  // the generator was not touched meanwhile
}

TEST_F(RandomTest, OutOfRangeScriptWarnsOncePerScript) {
    LogCapture log;
    // Both 9 and 10 lie outside 0 to 4, yet only the first is reported. A new script can warn
    // again, which brings the count to 2 after the -1.
    Random::ScriptInts({9, 10, 2});
    EXPECT_EQ(Random::Range(0, 5), 9);
    EXPECT_EQ(Random::Range(0, 5), 10);
    EXPECT_EQ(Random::Range(0, 5), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "scripted int"), 1);
    Random::ScriptInts({-1});
    Random::Range(0, 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "scripted int"), 2);
}

TEST_F(RandomTest, ClearScriptDropsQueuedDraws) {
    const int unscripted = Random::Range(0, 1000);
    Random::Seed(12345);
    // 5000 could never come from Range(0, 1000), so a leftover script value could not pass for a
    // real draw.
    Random::ScriptInts({5000});
    Random::ScriptFloats({0.5f});
    Random::ClearScript();
    EXPECT_EQ(Random::Range(0, 1000), unscripted);
}

}  // namespace
}  // namespace engine
