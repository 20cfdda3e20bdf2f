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

    // Each character of UTF-8 text changed by `change` into UTF-8 appended to `out`, its UTF-16 units
    // given to `unit` on the way: one pass for what would take three conversions.
    template <class Change, class Unit>
    static void TransformUtf8(std::string_view utf8, std::string& out, Change&& change, Unit&& unit);

private:
    // Calls emit for each character; each maximal ill-formed subpart gives one U+FFFD, as file reading
    // does.
    template <class Emit>
    static void DecodeUtf8(std::string_view bytes, Emit&& emit);
    static constexpr char32_t kReplacement = 0xFFFD;
    static bool IsCharacter(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }
    // Write the character and return the position after it.
    static char* PutUtf8(char* out, char32_t c);
    static char16_t* PutUtf16(char16_t* out, char32_t c);
};

template <class Emit>
void TextEncoding::DecodeUtf8(std::string_view bytes, Emit&& emit) {
    size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            emit(static_cast<char32_t>(lead));
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
        }
        size_t valid = length == 0 ? 0 : 1;
        while (valid > 0 && valid < length && i + valid < bytes.size()) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + valid]);
            const bool ok = valid == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
            if (!ok) break;
            c = (c << 6) | (next & 0x3F);
            ++valid;
        }
        if (length > 0 && valid == length) {
            emit(c);
            i += length;
        } else {
            emit(kReplacement);
            i += valid == 0 ? 1 : valid;
        }
    }
}

inline char* TextEncoding::PutUtf8(char* out, char32_t c) {
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

inline char16_t* TextEncoding::PutUtf16(char16_t* out, char32_t c) {
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x10000) {
        *out++ = static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return out;
}

template <class Change, class Unit>
void TextEncoding::TransformUtf8(std::string_view utf8, std::string& out, Change&& change, Unit&& unit) {
    // Room for the longest result (a byte of input never gives more than four of output), then cut.
    const size_t start = out.size();
    out.resize(start + 4 * utf8.size());
    char* at = out.data() + start;
    DecodeUtf8(utf8, [&](char32_t c) {
        const char32_t changed = change(c);
        at = PutUtf8(at, changed);
        char16_t units[2];
        const char16_t* end = PutUtf16(units, changed);
        for (const char16_t* u = units; u != end; ++u) unit(*u);
    });
    out.resize(static_cast<size_t>(at - out.data()));
}

}  // namespace game
