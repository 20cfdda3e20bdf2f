#include "game/core/TextEncoding.h"

namespace game {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (!IsCharacter(c)) c = kReplacement;
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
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

std::u32string TextEncoding::Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    DecodeUtf8(utf8, [&](char32_t c) { out += c; });
    return out;
}

std::string TextEncoding::Utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size() + utf32.size() / 2);
    for (char32_t c : utf32) AppendUtf8(out, c);
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    DecodeUtf8(utf8, [&](char32_t c) { AppendUtf16(out, c); });
    return out;
}

std::u16string TextEncoding::Utf32ToUtf16(std::u32string_view utf32) {
    std::u16string out;
    out.reserve(utf32.size());
    for (char32_t c : utf32) AppendUtf16(out, c);
    return out;
}

std::u32string TextEncoding::Utf16ToUtf32(std::u16string_view utf16) {
    std::u32string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char32_t first = utf16[i];
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            out += 0x10000 + ((first - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else {
            out += IsCharacter(first) ? first : kReplacement;
        }
    }
    return out;
}

}  // namespace game
