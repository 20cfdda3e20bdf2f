/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encode takes
 * any bytes and returns narrow text, while Decode reads UTF-16 text and returns nothing on a
 * character it cannot use. Empty input gives an empty result both ways, not a failure.
 */
#include "game/core/Base64.h"

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t group = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += kAlphabet[(group >> 6) & 0x3F];
        out += kAlphabet[group & 0x3F];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Absent bytes count as zero bits. The single byte 0xFF gives the values 63 and 48,
        // written as "/w==".
        const uint32_t group = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0u);
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::u16string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == u'=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == u'=') ++padding;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short; its filler positions add zero bits below.
        const size_t digits = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            int value = 0;
            if (k < digits) {
                value = ValueOf(text[i + k]);
                if (value < 0) return std::nullopt;  // also a "=" before the end
            }
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // A group yields one byte fewer than its digits: "/w==" has two digits and gives back 0xFF
        // alone.
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (digits > 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (digits > 3) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace game
