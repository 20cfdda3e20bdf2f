/*
 * Converts text between UTF-8, UTF-16 and UTF-32. Each conversion allocates its output once,
 * writes through a raw pointer that moves past each unit, and takes the final length from how far
 * that pointer got. The writes themselves are not bounds-checked, so the allocated sizes must stay
 * true upper bounds.
 */
#include "game/core/TextEncoding.h"

#include "engine/platform/Unicode.h"

namespace game {

namespace {

using engine::DecodeUtf8;
using engine::IsCharacter;
using engine::PutUtf8;
constexpr char32_t kReplacement = engine::kReplacementCharacter;

// The same in UTF-16 (at most two units).
char16_t* PutUtf16(char16_t* out, char32_t c) {
    // Replacing first keeps the value within what one surrogate pair can hold.
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x10000) {
        *out++ = static_cast<char16_t>(c);
    } else {
        // U+1F600 becomes 0xF600 here; its upper bits 0x3D give 0xD83D and its lower ten bits
        // 0x200 give 0xDE00.
        c -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return out;
}

}  // namespace

// Each output below is sized for the longest result first (a UTF-8 byte never gives more than one
// UTF-16 or UTF-32 unit), then cut to what was written.
std::u32string TextEncoding::Utf8ToUtf32(std::string_view utf8) {
    std::u32string out(utf8.size(), U'\0');
    char32_t* at = out.data();
    DecodeUtf8(utf8, [&](char32_t c) { *at++ = c; });
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::string TextEncoding::Utf32ToUtf8(std::u32string_view utf32) {
    // A character takes at most four bytes in UTF-8.
    std::string out(utf32.size() * 4, '\0');
    char* at = out.data();
    for (char32_t c : utf32) at = PutUtf8(at, c);
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size(), u'\0');
    char16_t* at = out.data();
    // A character that needs two UTF-16 units takes four UTF-8 bytes, so the buffer still
    // suffices.
    DecodeUtf8(utf8, [&](char32_t c) { at = PutUtf16(at, c); });
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::u16string TextEncoding::Utf32ToUtf16(std::u32string_view utf32) {
    std::u16string out(utf32.size() * 2, u'\0');
    char16_t* at = out.data();
    for (char32_t c : utf32) at = PutUtf16(at, c);
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::u32string TextEncoding::Utf16ToUtf32(std::u16string_view utf16) {
    std::u32string out(utf16.size(), U'\0');
    char32_t* at = out.data();
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char32_t first = utf16[i];
        // The index test comes before the reads of the next unit, so a high surrogate at the very
        // end is treated as a lone one. 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200,
        // which is U+1F600.
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            *at++ = 0x10000 + ((first - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            // The low half has been used up together with the high one.
            ++i;
        } else {
            *at++ = IsCharacter(first) ? first : kReplacement;
        }
    }
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

}  // namespace game
