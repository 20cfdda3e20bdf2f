#pragma once
// Rounding and the text forms that game texts quote: grouped numbers, padded integers, "True"/"False",
// and "{0}"-style composite formatting. Culture-invariant, US-English conventions.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/EnumNames.h"

namespace engine {

// Half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2) via std::nearbyint, which relies on the default
// rounding mode; nothing in the game changes it. NaN gives 0 and results saturate at the int limits.
int RoundToInt(float value);
int RoundToInt(double value);
float RoundHalfEven(float value);
double RoundHalfEven(double value);
// Plain C++ division (truncates toward zero), named so the intent shows at the call. Division by zero
// logs an error and gives 0; INT_MIN / -1 logs an error and gives INT_MAX.
int DivTrunc(int a, int b);

// "N<decimals>": thousands grouped with ',', '.' before the decimals. The exact binary value is
// rounded with midpoints away from zero, so 0.125 gives "0.13" but 2.675 (just below) gives "2.67".
// A result that rounds to zero prints without a sign. Decimals are held to 0..99.
std::string FormatNumber(double value, int decimals);
// "F<decimals>": as FormatNumber without grouping.
std::string FormatFixed(double value, int decimals);
// "D<width>": at least width digits, zero-padded after the sign ("05", "-05", "123").
std::string FormatPadded(long long value, int width);
std::string BoolText(bool value);
// The default text of a number: the shortest form that reads back to the same value ("1.5", "2"),
// scientific from 1E+15 (1E+07 for float) and below 1E-04 ("1E-05"); "NaN", "Infinity", "-Infinity".
std::string NumberText(double value);
std::string NumberText(float value);

namespace detail {

struct FormatArg {
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text, Enum };
    Kind kind = Kind::Text;
    long long signedValue = 0;  // also an enum's value
    unsigned long long unsignedValue = 0;
    double doubleValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string text;  // also an enum's name
};

template <class T>
inline constexpr bool kUnsupportedFormatArg = false;

template <class T>
FormatArg MakeFormatArg(const T& value) {
    using Kind = FormatArg::Kind;
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg.kind = Kind::Bool;
        arg.boolValue = value;
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char8_t>) {
        arg.text = std::string(1, static_cast<char>(value));
    } else if constexpr (std::is_enum_v<T>) {
        arg.kind = Kind::Enum;
        arg.signedValue = static_cast<long long>(value);
        arg.text = EnumName(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        arg.kind = Kind::Signed;
        arg.signedValue = value;
    } else if constexpr (std::is_integral_v<T>) {
        arg.kind = Kind::Unsigned;
        arg.unsignedValue = value;
    } else if constexpr (std::is_same_v<T, float>) {
        arg.kind = Kind::Float;
        arg.floatValue = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = Kind::Double;
        arg.doubleValue = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (value) arg.text = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        arg.text = std::string(std::string_view(value));
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        arg.text = value.ToString();
    } else {
        static_assert(kUnsupportedFormatArg<T>,
                      "Format takes numbers, bools, texts, enums and types with ToString()");
    }
    return arg;
}

std::string FormatArgs(std::string_view pattern, const FormatArg* args, int count);

}  // namespace detail

// Composite formatting: "{0}", "{1,5}" (right-aligned), "{0,-5}" (left-aligned), "{0:N0}", "{0:N1}",
// "{0:D2}", "{0:F1}"; "{{" and "}}" are literal braces. A bad index or placeholder logs an error and
// stays in the text as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatArgs(pattern, nullptr, 0);
    } else {
        const detail::FormatArg list[] = {detail::MakeFormatArg(args)...};
        return detail::FormatArgs(pattern, list, static_cast<int>(sizeof...(Args)));
    }
}

}  // namespace engine
