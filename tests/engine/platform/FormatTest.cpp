/*
 * Checks rounding, integer division, number texts and the composite Format patterns, mostly
 * through tables of actual and expected strings. Two rounding rules live side by side: RoundToInt
 * and RoundHalfEven send midpoints to the even neighbour, while the number texts send them away
 * from zero. Bad input does not throw: divisors and patterns that cannot be used give a fixed
 * result and an error line, which LogCapture counts.
 */
#include "engine/platform/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"

namespace engine::test {
// Unnamed has no entry in the name table below, so it formats as its number, 9. The gap between 0
// and 3 shows that names are found by value and not by position.
enum class Suit { Hearts = 0, Spades = 3, Unnamed = 9 };
}
ENGINE_ENUM_NAMES(engine::test::Suit, {engine::test::Suit::Hearts, "Hearts"},
                  {engine::test::Suit::Spades, "Spades"});

namespace engine {
namespace {

using test::Suit;

// A type of the caller's own is formatted through its ToString: Coins{30} gives "30c".
struct Coins {
    int amount;
    std::string ToString() const { return std::to_string(amount) + "c"; }
};

TEST(Format, RoundingIsHalfToEvenAndSaturates) {
    struct Case {
        double value;
        int expected;
    };
    // Midpoints go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Results outside int are
    // clamped, and NAN gives 0.
    const Case cases[] = {
        {2.5, 2},    {3.5, 4},  {-2.5, -2},      {-3.5, -4},       {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {-0.4, 0}, {1e10, INT_MAX}, {-1e10, INT_MIN}, {NAN, 0}, {2147483647.4, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
        // The cast matters at the top end: as a float, 2147483647.4 becomes 2147483648, one more
        // than int can hold, so this overload must clamp where the double merely rounds down.
        EXPECT_EQ(RoundToInt(static_cast<float>(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(RoundHalfEven(-3.5), -4.0);
    // A midpoint with the last bit of float precision: 8388607.5 goes to the even neighbour.
    EXPECT_EQ(RoundHalfEven(16777215.0f / 2.0f), 8388608.0f);
}

TEST(Format, DivTruncTowardZeroAndReportsBadDivisors) {
    EXPECT_EQ(DivTrunc(7, 2), 3);
    EXPECT_EQ(DivTrunc(-7, 2), -3);
    EXPECT_EQ(DivTrunc(7, -2), -3);
    EXPECT_EQ(DivTrunc(-7, -2), 3);
    LogCapture log;
    // Both divisions are undefined in C++ and can stop the program. The true result of INT_MIN /
    // -1 is 2147483648, one above INT_MAX, so it saturates; each of the two calls logs one error.
    EXPECT_EQ(DivTrunc(5, 0), 0);
    EXPECT_EQ(DivTrunc(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(log.Count(LogLevel::Error, "DivTrunc"), 2);
}

// A midpoint is judged on the stored binary value: 0.125 is exact and gives 0.13, while 2.675 is
// stored slightly lower and gives 2.67. A negative number that rounds to zero loses its sign.
TEST(Format, NumberTexts) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Padding counts digits without the sign, so -5 at width 2 is -05, and LLONG_MIN has no
    // positive counterpart, so it cannot simply be negated. NumberText turns to exponents at 1E+15
    // for double, at 1E+07 for float, and for 0.00001 but not 0.0001. A float needs its own
    // shortest text: widened to double first, 0.1f would show extra digits.
    const Case cases[] = {
        // Grouped, midpoints away from zero on the exact binary value.
        {FormatNumber(0.125, 2), "0.13"},
        {FormatNumber(2.675, 2), "2.67"},  // stored just below the midpoint
        {FormatNumber(1.005, 2), "1.00"},
        {FormatNumber(0.45, 1), "0.5"},  // stored just above
        {FormatNumber(2.5, 0), "3"},
        {FormatNumber(-2.5, 0), "-3"},
        {FormatNumber(-1234.5, 0), "-1,235"},
        {FormatNumber(999.5, 0), "1,000"},
        {FormatNumber(999999.96, 1), "1,000,000.0"},
        {FormatNumber(1234567.891, 1), "1,234,567.9"},
        {FormatNumber(12, 2), "12.00"},
        {FormatNumber(-0.001, 2), "0.00"},
        {FormatNumber(-0.0, 0), "0"},
        {FormatNumber(1e21, 0), "1,000,000,000,000,000,000,000"},
        {FormatNumber(5e-324, 2), "0.00"},
        {FormatNumber(NAN, 1), "NaN"},
        {FormatNumber(-INFINITY, 0), "-Infinity"},
        {FormatFixed(1234.55, 1), "1234.5"},  // 1234.549999...
        {FormatFixed(-1234.25, 1), "-1234.3"},
        // Padded.
        {FormatPadded(5, 2), "05"},
        {FormatPadded(-5, 2), "-05"},
        {FormatPadded(123, 2), "123"},
        {FormatPadded(0, 0), "0"},
        {FormatPadded(LLONG_MIN, 2), "-9223372036854775808"},
        // Shortest round trip.
        {NumberText(1.5), "1.5"},
        {NumberText(2.0), "2"},
        {NumberText(0.1 + 0.2), "0.30000000000000004"},
        {NumberText(-0.0), "0"},
        {NumberText(123456789012345.0), "123456789012345"},
        {NumberText(1e15), "1E+15"},
        {NumberText(-1.25e20), "-1.25E+20"},
        {NumberText(0.0001), "0.0001"},
        {NumberText(0.00001), "1E-05"},
        {NumberText(0.1f), "0.1"},
        {NumberText(1234567.0f), "1234567"},
        {NumberText(1e7f), "1E+07"},
        {BoolText(true), "True"},
        {BoolText(false), "False"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, CompositePatterns) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    const std::string name = "Vex";
    const char* nullText = nullptr;
    // A positive width aligns right and a negative one left, counted in characters, so the
    // two-byte é gets two spaces at width 3. An enum shows its name unless D asks for the number.
    // UINT64_MAX must not pass through double, which cannot hold it exactly. In "{{{0}}}" the
    // outer pairs become single braces around the 4.
    const Case cases[] = {
        {Format("Deal {0} damage", 12), "Deal 12 damage"},
        {Format("{1} hits {0}, then {1} again", name, "Kor"), "Kor hits Vex, then Kor again"},
        {Format("{0:N0} gold", 1234567), "1,234,567 gold"},
        {Format("{0:N1}", 2.25), "2.3"},
        {Format("{0:n0}", -0.4f), "0"},
        {Format("{0:N2}", -12LL), "-12.00"},
        {Format("{0:D2}:{1:D2}", 5, 30u), "05:30"},
        {Format("{0:F1}", 0.25f), "0.3"},
        {Format("{0:F0}", 7), "7"},
        {Format("{0} {1} {2}", 1.5, 2.0f, 0.1f), "1.5 2 0.1"},
        {Format("{0}/{1}", true, false), "True/False"},
        {Format("{0} {1} {2}", Suit::Spades, Suit::Unnamed, Suit::Hearts), "Spades 9 Hearts"},
        {Format("{0:D2}", Suit::Spades), "03"},
        {Format("{0} {1} {2}", std::string_view("view"), 'x', static_cast<uint8_t>(7)), "view x 7"},
        {Format("[{0}]", nullText), "[]"},
        {Format("{0} left", Coins{30}), "30c left"},
        {Format("{{{0}}} {{literal}}", 4), "{4} {literal}"},
        {Format("[{0,5}] [{0,-5}] [{1,3}]", 42, "é"), "[   42] [42   ] [  é]"},
        {Format("{0:N0}", UINT64_MAX), "18,446,744,073,709,551,615"},
        {Format("{0:N5}", "text ignores formats"), "text ignores formats"},
        {Format("no placeholders"), "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, MalformedPlaceholdersStayAsWrittenAndAreReported) {
    struct Case {
        const char* pattern;
        const char* expected;
        const char* reason;
    };
    // A bad placeholder is copied as written while the rest of the pattern is still filled in:
    // with 7 as the only argument, "{1} and {0}" gives "{1} and 7".
    const Case cases[] = {
        {"{1} and {0}", "{1} and 7", "out of range"},
        {"open {0", "open {0", "unclosed"},
        {"a } b {0}", "a } b 7", "unmatched"},
        {"{x}", "{x}", "no argument index"},
        {"{0:Q}", "{0:Q}", "unknown format"},
        {"{0:N123}", "{0:N123}", "unknown format"},
        {"{0 ,}", "{0 ,}", "alignment"},
        {"{0;}", "{0;}", "unexpected"},
        {"{}", "{}", "no argument index"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each pattern makes the count of one apply to that pattern alone.
        LogCapture log;
        EXPECT_EQ(Format(c.pattern, 7), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1) << c.pattern;
    }
    LogCapture log;
    // These formats are well formed but do not fit the argument: D needs an integer or an enum,
    // and N does not take an enum. The last call has no argument at all.
    EXPECT_EQ(Format("{0:D2}", 1.5), "{0:D2}");
    EXPECT_EQ(Format("{0:N0}", Suit::Hearts), "{0:N0}");
    EXPECT_EQ(Format("{0}"), "{0}");
    EXPECT_EQ(log.Count(LogLevel::Error, "Format"), 3);
}

}  // namespace
}  // namespace engine
