#pragma once
#include <string>
#include <string_view>

namespace game {

// Conversions between the UTF-8 text the game holds and the UTF-16 and UTF-32 units the save file's hash
// and scramble are defined on. Nothing throws: an ill-formed sequence or a unit that is no character
// (a lone surrogate, a value past U+10FFFF) becomes U+FFFD.
class TextEncoding {
public:
    TextEncoding() = delete;

    static std::u32string Utf8ToUtf32(std::string_view utf8);
    static std::string Utf32ToUtf8(std::u32string_view utf32);
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::u16string Utf32ToUtf16(std::u32string_view utf32);
    // A surrogate pair becomes one unit.
    static std::u32string Utf16ToUtf32(std::u16string_view utf16);
};

}  // namespace game
