#include "game/core/TextEncoding.h"

namespace game {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// Writes the character at out and returns the position after it (at most four bytes).
char* PutUtf8(char* out, char32_t c) {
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

// The same in UTF-16 (at most two units).
char16_t* PutUtf16(char16_t* out, char32_t c) {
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

// Calls emit for each character; each maximal ill-formed subpart gives one U+FFFD, as file reading does.
template <class Emit>
void DecodeUtf8(std::string_view bytes, Emit&& emit) {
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
    std::string out(utf32.size() * 4, '\0');
    char* at = out.data();
    for (char32_t c : utf32) at = PutUtf8(at, c);
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size(), u'\0');
    char16_t* at = out.data();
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
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            *at++ = 0x10000 + ((first - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else {
            *at++ = IsCharacter(first) ? first : kReplacement;
        }
    }
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

}  // namespace game
