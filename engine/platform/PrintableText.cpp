/*
 * Turns arbitrary bytes into text fit for display: control characters and malformed UTF-8 become
 * visible escapes, and the rest is copied. One function fills the caller's string and the other
 * wraps it to return a new one. The plain ASCII start is copied in one go, then the remainder is
 * walked one byte or one whole UTF-8 sequence at a time.
 */
#include "engine/platform/PrintableText.h"

#include <cstdio>

namespace engine {

namespace {

// The length of a well-formed UTF-8 sequence at the start of `text`, or 0.
size_t SequenceLength(std::string_view text) {
    // The text must not be empty, since the lead byte is read unchecked.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F a
        // surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // The size is tested before the second byte is read, so a lone C3 at the end gives 0.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    out += text;
}

}  // namespace

std::string PrintableText(std::string_view text, LineBreaks breaks) {
    std::string out;
    AssignPrintable(out, text, breaks);
    return out;
}

void AssignPrintable(std::string& out, std::string_view text, LineBreaks breaks) {
    // Most texts are plain ASCII and go across at once.
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20 && static_cast<unsigned char>(text[i]) < 0x7F)
        ++i;
    out.assign(text.substr(0, i));
    if (i == text.size()) return;
    out.reserve(text.size() + 8);
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += breaks == LineBreaks::Keep ? "\n" : "\\n";
            ++i;
        } else if (c == '\t' || c == '\r') {
            out += c == '\t' ? "\\t" : "\\r";
            ++i;
        } else if (c < 0x80) {
            AppendEscape(out, "\\x%02X", c);
            ++i;
        } else if (const size_t length = SequenceLength(text.substr(i))) {
            // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
            const unsigned char second = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xC2 && second < 0xA0)
                AppendEscape(out, "\\u%04X", second);
            else
                out.append(text.substr(i, length));
            i += length;
        } else {
            // Only this byte is consumed, so E2 followed by "A" gives "\xE2A" and the letter
            // survives.
            AppendEscape(out, "\\x%02X", c);
            ++i;
        }
    }
}

}  // namespace engine
