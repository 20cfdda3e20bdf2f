/*
 * Turns UTF-8 text, with or without rich-text tags, into terminal cells of one character each.
 * Parse sends the stretches between known tags through AppendPlain, styled by the top of a stack
 * that opening color and b tags push and closing ones pop. Plain takes the same path with a single
 * style. Colours, by name or in hex, end as an index from 1 to 6 or as kDefault.
 */
#include "app/StyledText.h"

#include <array>
#include <cctype>

namespace app {

namespace {
constexpr int kDefault = -1;

// Goes by the lead byte alone. A stray continuation byte or an invalid lead gives 1, never 0, so
// the loops that step by this length always advance.
size_t CharacterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The length of the character at the text's start, as Characters counts it.
size_t CharacterAt(std::string_view text) {
    // Reads text[0] unchecked, so the text must not be empty. A sequence cut short counts one byte
    // at a time: E2 82 41 gives 1 for E2, then 1 for 82 and 1 for 41.
    size_t n = CharacterLength(static_cast<unsigned char>(text[0]));
    bool whole = n <= text.size();
    for (size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80;
    return whole ? n : 1;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::vector<std::string> StyledText::Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharacterAt(text.substr(i));
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

int StyledText::TerminalColor(engine::Color color) {
    // Red is worth 1, green 2 and blue 4, each counted from half intensity up: {1, 0.5, 0} gives
    // 3, yellow.
    int index = (color.r >= 0.5f ? 1 : 0) + (color.g >= 0.5f ? 2 : 0) + (color.b >= 0.5f ? 4 : 0);
    return index == 0 || index == 7 ? kDefault : index;
}

int StyledText::NamedColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        for (char c : hex)
            if (HexDigit(c) < 0) return kDefault;
        std::array<int, 3> channel{};
        if (hex.size() == 3) {
            // Times 17 doubles the digit, as d * 16 + d: "#f80" becomes 255, 136, 0, which
            // TerminalColor turns into 3.
            for (size_t i = 0; i < 3; ++i) channel[i] = HexDigit(hex[i]) * 17;
        } else if (hex.size() == 6 || hex.size() == 8) {
            // With eight digits the last two, the alpha, are accepted but not used.
            for (size_t i = 0; i < 3; ++i) channel[i] = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        } else {
            return kDefault;
        }
        return TerminalColor({channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, 1});
    }
    struct Name {
        std::string_view name;
        int color;
    };
    static constexpr Name kNames[] = {{"red", 1},    {"green", 2},   {"lime", 2},    {"yellow", 3},
                                      {"orange", 3}, {"blue", 4},    {"magenta", 5}, {"purple", 5},
                                      {"cyan", 6},   {"aqua", 6},    {"white", kDefault}, {"black", kDefault}};
    std::string lower = Lower(value);
    for (const Name& n : kNames)
        if (n.name == lower) return n.color;
    return kDefault;
}

namespace {
void AppendPlain(std::vector<Cell>& out, std::string_view text, CellStyle style) {
    out.reserve(out.size() + text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharacterAt(text.substr(i));
        out.push_back({Glyph(text.substr(i, n)), style});
        i += n;
    }
}
}  // namespace

std::vector<Cell> StyledText::Plain(std::string_view text, CellStyle style) {
    std::vector<Cell> out;
    AppendPlain(out, text, style);
    return out;
}

std::vector<Cell> StyledText::Parse(std::string_view markup, CellStyle base) {
    static constexpr std::string_view kTags[] = {"color", "b", "i", "size", "material", "quad"};
    std::vector<CellStyle> styles{base};
    std::vector<Cell> out;
    size_t plainFrom = 0;
    // Emits the text from plainFrom up to `to` in the style on top of the stack, so it has to run
    // before a tag changes that stack.
    auto flush = [&](size_t to) { AppendPlain(out, markup.substr(plainFrom, to - plainFrom), styles.back()); };
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        size_t close = markup.find('>', i);
        if (close == std::string_view::npos) break;
        std::string_view tag = markup.substr(i + 1, close - i - 1);
        bool ending = !tag.empty() && tag.front() == '/';
        if (ending) tag.remove_prefix(1);
        size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        bool known = false;
        for (std::string_view k : kTags) known = known || name == k;
        // An unknown tag stays in the text, and the scan goes on just after its '<' rather than
        // its '>'. In "<x<b>" the b tag is therefore still found, and "<x" is shown.
        if (!known) continue;
        flush(i);
        plainFrom = close + 1;
        bool styling = name == "color" || name == "b";
        // These tags leave the stack alone, whether opening or closing, so a closing size tag
        // cannot end a colour.
        if (!styling) {
            i = close;
            continue;
        }
        if (ending) {
            // The base style stays at the bottom, so surplus closing tags are harmless and
            // styles.back() is always valid.
            if (styles.size() > 1) styles.pop_back();
        } else {
            // Starts from the current style so that nested tags add up: b inside a red color tag
            // is red and bold. A color tag without a value still pushes a copy, which its closing
            // tag then pops.
            CellStyle s = styles.back();
            if (name == "b") s.bold = true;
            if (name == "color" && equals != std::string_view::npos) {
                std::string_view value = tag.substr(equals + 1);
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                    value = value.substr(1, value.size() - 2);
                s.color = NamedColor(value);
            }
            styles.push_back(s);
        }
        i = close;
    }
    flush(markup.size());
    return out;
}

}  // namespace app
