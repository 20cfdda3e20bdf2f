/*
 * Turns numbers and "{0}" patterns into text whose digits and separators do not depend on the
 * system's locale. FormatArgs walks the pattern and hands the inside of each placeholder to
 * FormatPlaceholder, which reads index, alignment and style, gets the text from ArgText and pads
 * it. Below that, RoundedText writes a fixed number of decimals, ShortestText the fewest digits
 * that read back as the same value, and integers keep to their own path without passing through a
 * double. A bad placeholder is logged and stays in the output as written, so a faulty pattern
 * still gives a text.
 */
#include "engine/platform/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The largest count of decimals or padded digits; it equals the most that the two digits
// ParseStyle accepts can ask for.
constexpr int kMaxDecimals = 99;
constexpr int kMaxAlignment = 9999;

// Both int limits are exact as doubles, so these comparisons leave only values whose cast is
// defined. NaN gives 0.
int SaturatedInt(double rounded) {
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483647.0) return std::numeric_limits<int>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Gives nothing for a finite value. Callers ask this first, because the digit code after it needs
// a finite number.
std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string Grouped(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before 2 and one before 5. The test on i keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Integer and fraction digits of a finite, non-negative value, exactly as stored: a double's binary
// fraction of k bits needs exactly k decimal places.
void ExactDigits(double magnitude, std::string& integerDigits, std::string& fractionDigits) {
    int places = 0;
    if (magnitude != 0) {
        int exponent = 0;
        const double mantissa = std::frexp(magnitude, &exponent);
        const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
        // The 53-bit integer form shows how many low bits are unused. For 0.375 the mantissa is
        // 0.75 and the exponent -1; bits has 51 trailing zeros, so places is 53 + 1 - 51 = 3.
        // Whole numbers come out at zero or below and are held to 0.
        places = std::max(0, 53 - exponent - std::countr_zero(bits));
    }
    char buffer[1500];  // 309 integer digits, the point and up to 1074 places
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, places);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t point = text.find('.');
    integerDigits = std::string(text.substr(0, point));
    fractionDigits = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
}

// Rounds halves away from zero, judged on the exact stored value: 0.125 to two decimals gives
// "0.13", but 1.005 gives "1.00" because the double lies just below it. The rounding works on
// decimal digits, so no second binary rounding can creep in.
std::string RoundedText(double value, int decimals, bool group) {
    if (auto special = NonFiniteText(value)) return *special;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    std::string integerDigits, fractionDigits;
    ExactDigits(std::fabs(value), integerDigits, fractionDigits);
    // The first dropped digit decides alone, since the digits are exact and not rounded already.
    // The size test comes first, so the index is valid.
    const bool roundUp =
        fractionDigits.size() > static_cast<size_t>(decimals) && fractionDigits[decimals] >= '5';
    fractionDigits.resize(decimals, '0');
    std::string digits = integerDigits + fractionDigits;
    // Carries through trailing nines. 99.5 with no decimals starts as "99", turns to "00" and gets
    // a leading 1: "100".
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Measured after the carry, which may have added an integer digit.
    const size_t integerLength = digits.size() - decimals;
    // A negative value that rounds to zero loses its sign: -0.001 to two decimals is "0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    const std::string_view integerPart(digits.data(), integerLength);
    out += group ? Grouped(integerPart) : std::string(integerPart);
    if (decimals > 0) out += "." + digits.substr(integerLength);
    return out;
}

// An integer has no fraction, so its decimals are just zeros: 1234 with two decimals and grouping
// is "1,234.00". Sign and magnitude come apart so that the whole unsigned range fits.
std::string IntegerText(bool negative, unsigned long long magnitude, int decimals, bool group) {
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    out += group ? Grouped(digits) : digits;
    if (decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
    return out;
}

std::string PaddedText(bool negative, unsigned long long magnitude, int width) {
    std::string digits = std::to_string(magnitude);
    // The width counts digits and not the sign: -7 at width 3 is "-007". A negative width means no
    // padding.
    width = std::clamp(width, 0, kMaxDecimals);
    if (digits.size() < static_cast<size_t>(width)) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

unsigned long long Magnitude(long long value) {
    // Negating the lowest long long would overflow; the unsigned subtraction wraps to its true
    // magnitude, 9223372036854775808.
    return value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// Shortest round-trip digits laid out the way the game's texts expect; fixed notation while the
// decimal exponent is in (-5, limit).
template <class T>
std::string ShortestText(T value, int limit) {
    if (auto special = NonFiniteText(value)) return *special;
    if (value == 0) return "0";  // negative zero too
    char buffer[64];
    // The value keeps its own type here: 0.1f gives "0.1", while widened to double it would need
    // many more digits to read back the same.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // The exponent always has a sign, as in "1.5e+03". It is skipped because from_chars takes no
    // plus, and put back below.
    const std::string_view exponentText = text.substr(e + 2);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;

    std::string out = value < 0 ? "-" : "";
    // Three layouts, by where the point falls: digits "12" with exponent -4 give "0.00012", "15"
    // with exponent 3 gives "1500", and "125" with exponent 1 gives "12.5".
    if (exponent > -5 && exponent < limit) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
            out += digits + std::string(exponent + 1 - digits.size(), '0');
        } else {
            out += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        return out;
    }
    // One digit before the point and at least two in the exponent: 0.00001 becomes "1E-05".
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += std::string("E") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
    return out;
}

struct FormatStyle {
    char letter = 0;  // 0, 'N', 'F', 'D' or 'G'
    // Empty when the style names no count, which differs from a count of 0: for numbers "N" means
    // two decimals, "N0" none.
    std::optional<int> digits;
};

std::optional<FormatStyle> ParseStyle(std::string_view text) {
    FormatStyle style;
    if (text.empty()) return style;
    const char letter = static_cast<char>(text[0] & ~0x20);  // upper case
    if (letter != 'N' && letter != 'F' && letter != 'D' && letter != 'G') return std::nullopt;
    style.letter = letter;
    const std::string_view rest = text.substr(1);
    if (rest.empty()) return style;
    // With at most two digits the value cannot pass 99, so the parse below cannot overflow.
    if (rest.size() > 2 ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int digits = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), digits);
    style.digits = digits;
    return style;
}

// The argument's text under the style, or nothing when the style does not apply to its kind.
std::optional<std::string> ArgText(const detail::FormatArg& arg, const FormatStyle& style) {
    using Kind = detail::FormatArg::Kind;
    // "G" counts as plain only without digits; numbers, and enums too, refuse a style such as
    // "G3".
    const bool plain = style.letter == 0 || (style.letter == 'G' && !style.digits);
    switch (arg.kind) {
        case Kind::Text:
            return arg.text;  // texts ignore the format, as composite formatting always has
        case Kind::Bool:
            return BoolText(arg.boolValue);
        case Kind::Enum:
            if (plain) return arg.text;
            // An enum shows its text when plain and its number under "D"; other styles do not
            // apply.
            if (style.letter == 'D') return FormatPadded(arg.signedValue, style.digits.value_or(0));
            return std::nullopt;
        case Kind::Signed:
        case Kind::Unsigned: {
            const bool negative = arg.kind == Kind::Signed && arg.signedValue < 0;
            const unsigned long long magnitude =
                arg.kind == Kind::Signed ? Magnitude(arg.signedValue) : arg.unsignedValue;
            if (plain) return IntegerText(negative, magnitude, 0, false);
            if (style.letter == 'D') return PaddedText(negative, magnitude, style.digits.value_or(0));
            if (style.letter == 'N') return IntegerText(negative, magnitude, style.digits.value_or(2), true);
            if (style.letter == 'F') return IntegerText(negative, magnitude, style.digits.value_or(2), false);
            return std::nullopt;
        }
        case Kind::Float:
        case Kind::Double: {
            const double value = arg.kind == Kind::Float ? arg.floatValue : arg.doubleValue;
            // A float must reach its own overload here: its shortest digits would be lost in the
            // widened value. The fixed styles below can take the double, as widening is exact.
            if (plain)
                return arg.kind == Kind::Float ? NumberText(arg.floatValue) : NumberText(arg.doubleValue);
            if (style.letter == 'N') return FormatNumber(value, style.digits.value_or(2));
            if (style.letter == 'F') return FormatFixed(value, style.digits.value_or(2));
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Counts each byte that does not continue a UTF-8 sequence, so a two-byte letter takes one column
// when padding.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool ParseNumber(std::string_view text, size_t& at, int limit, int& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so the next multiplication by ten cannot overflow, however
        // long the run of digits. On success `at` stands on the first character after the number.
        if (value > limit) return false;
        ++at;
    }
    return at > start;
}

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// One placeholder's body ("0", "1,-5", "0:N1"); false with a reason when it is malformed.
bool FormatPlaceholder(std::string_view body, const detail::FormatArg* args, int count, std::string& out,
                       std::string& reason) {
    size_t at = 0;
    int index = 0;
    if (!ParseNumber(body, at, 1000000, index)) {
        reason = "no argument index";
        return false;
    }
    SkipSpaces(body, at);
    int alignment = 0;
    if (at < body.size() && body[at] == ',') {
        ++at;
        SkipSpaces(body, at);
        const bool left = at < body.size() && body[at] == '-';
        if (left) ++at;
        if (!ParseNumber(body, at, kMaxAlignment, alignment)) {
            reason = "bad alignment";
            return false;
        }
        // The sign carries the side: "ab" under "{0,5}" gets three spaces before it, under
        // "{0,-5}" three after it.
        if (left) alignment = -alignment;
        SkipSpaces(body, at);
    }
    std::string_view styleText;
    if (at < body.size() && body[at] == ':') {
        styleText = body.substr(at + 1);
    } else if (at < body.size()) {
        reason = "unexpected text";
        return false;
    }
    // Must come before args[index] is read. The index is not negative, since ParseNumber accepts
    // no sign.
    if (index >= count) {
        reason =
            "argument index " + std::to_string(index) + " out of range (" + std::to_string(count) + " given)";
        return false;
    }
    const std::optional<FormatStyle> style = ParseStyle(styleText);
    if (!style) {
        reason = "unknown format \"" + std::string(styleText) + "\"";
        return false;
    }
    std::optional<std::string> text = ArgText(args[index], *style);
    if (!text) {
        reason =
            "format \"" + std::string(styleText) + "\" does not apply to argument " + std::to_string(index);
        return false;
    }
    const size_t width = static_cast<size_t>(std::abs(alignment));
    const size_t length = CodePoints(*text);
    // Alignment is a minimum width: a longer text is kept whole.
    if (length < width) {
        const std::string padding(width - length, ' ');
        *text = alignment > 0 ? padding + *text : *text + padding;
    }
    // The output is touched only once everything has succeeded, so after a false return the caller
    // can append the placeholder's own text instead.
    out += *text;
    return true;
}

void ReportPattern(std::string_view pattern, const std::string& reason) {
    Log::Error("Format: " + reason + " in \"" + std::string(pattern) + "\"");
}

}  // namespace

int RoundToInt(float value) {
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4. FormatFixed differs here, writing 2.5 without decimals as "3".
    return SaturatedInt(std::nearbyint(value));
}
int RoundToInt(double value) {
    return SaturatedInt(std::nearbyint(value));
}
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

int DivTrunc(int a, int b) {
    if (b == 0) {
        Log::Error("DivTrunc: " + std::to_string(a) + " divided by zero");
        return 0;
    }
    // The true quotient is one above the int maximum and the division would be undefined, so the
    // result stops at that maximum.
    if (a == std::numeric_limits<int>::min() && b == -1) {
        Log::Error("DivTrunc: " + std::to_string(a) + " / -1 overflows");
        return std::numeric_limits<int>::max();
    }
    return a / b;
}

std::string FormatNumber(double value, int decimals) {
    return RoundedText(value, decimals, true);
}
std::string FormatFixed(double value, int decimals) {
    return RoundedText(value, decimals, false);
}
std::string FormatPadded(long long value, int width) {
    return PaddedText(value < 0, Magnitude(value), width);
}
std::string BoolText(bool value) {
    return value ? "True" : "False";
}
std::string NumberText(double value) {
    // The limit picks the notation and does not cut digits: 1e14 is written out in full, 1e15
    // becomes "1E+15".
    return ShortestText(value, 15);
}
std::string NumberText(float value) {
    return ShortestText(value, 7);
}

namespace detail {

std::string FormatArgs(std::string_view pattern, const FormatArg* args, int count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A doubled brace stands for one literal brace, so "{{0}}" comes out as "{0}" and no
        // argument is used.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == '{' && !doubled) {
            const size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) {
                ReportPattern(pattern, "unclosed '{'");
                // Without a closing brace there is no telling where the placeholder ends, so the
                // rest is copied as it stands.
                out += pattern.substr(i);
                break;
            }
            std::string reason;
            if (!FormatPlaceholder(pattern.substr(i + 1, close - i - 1), args, count, out, reason)) {
                ReportPattern(pattern, reason);
                out += pattern.substr(i, close - i + 1);
            }
            i = close + 1;
        } else if (c == '{' || c == '}') {
            // Only '}' can be single here, as a single '{' was taken by the first branch. It is
            // reported but still written.
            if (!doubled) ReportPattern(pattern, "unmatched '}'");
            out += c;
            i += doubled ? 2 : 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace detail

}  // namespace engine
