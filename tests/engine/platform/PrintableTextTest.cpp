/*
 * Runs one table of inputs through PrintableText in both line-break modes and compares each result
 * with the exact text expected. The two expected columns differ only where the input holds line
 * ends; other control characters come out as visible escapes in both modes, while valid UTF-8 text
 * passes through unchanged.
 */
#include "engine/platform/PrintableText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PrintableText, ControlCharactersBecomeVisibleEscapes) {
    struct Case {
        const char* name;
        std::string text;
        // Keep spares only the line feed: a carriage return still becomes \r and a tab \t, so
        // "two\r\n" ends in a visible \r and a real line break.
        std::string onScreen;  // LineBreaks::Keep
        std::string inALog;    // LineBreaks::Escape
    };
    // The C1 row splits its literal before "1m" because a hex escape swallows every hex digit
    // after it, so \x9B1 would be read as one number. The NUL row gives the length 3, since a
    // string built from the bare literal would end at the "a".
    const Case cases[] = {
        {"plain", "Punk [a] 100%", "Punk [a] 100%", "Punk [a] 100%"},
        {"UTF-8 kept", "Kor\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Kor\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "Kor\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"line ends", "one\ntwo\r\n", "one\ntwo\\r\n", "one\\ntwo\\r\\n"},
        {"window title", "\x1B]0;pwned\x07", "\\x1B]0;pwned\\x07", "\\x1B]0;pwned\\x07"},
        {"colours and tab", "\x1B[31mred\tx\x7F", "\\x1B[31mred\\tx\\x7F", "\\x1B[31mred\\tx\\x7F"},
        {"C1 CSI", "a\xC2\x9B" "1m\xC2\xA0", "a\\u009B1m\xC2\xA0", "a\\u009B1m\xC2\xA0"},
        {"not UTF-8", "a\x9B\xFF\xE2\x82", "a\\x9B\\xFF\\xE2\\x82", "a\\x9B\\xFF\\xE2\\x82"},
        {"NUL", std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableText(c.text, LineBreaks::Keep), c.onScreen) << c.name;
        EXPECT_EQ(PrintableText(c.text, LineBreaks::Escape), c.inALog) << c.name;
    }
}

}  // namespace
}  // namespace engine
