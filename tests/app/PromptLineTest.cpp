/*
 * Feeds app::PromptLine raw terminal bytes and single decoded keys, and checks the line it hands
 * back. Text gathers in the prompt until enter, which returns it and leaves the prompt empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PromptLine.h"

namespace {

TEST(PromptLine, KeepsWhatIsTypedAndDropsControlsAndEscapes) {
    struct Case {
        const char* name;
        std::string typed;
        std::string line;
    };
    // In "controls" the tab is dropped on arrival, so the two DELs erase "it" and retyping gives
    // "quit"; a kept tab would leave "quiit". Literals are split where a hex escape would swallow
    // the next character, as in \x7f before c.
    for (const Case& c : {
             Case{"plain", "press 1\r", "press 1"},
             Case{"utf-8", "tap Caf\xc3\xa9 \xe2\x99\xaa\n", "tap Caf\xc3\xa9 \xe2\x99\xaa"},
             Case{"controls", "qu\x01\x02it\t\x7f\x7f" "it\x04\n", "quit"},
             Case{"backspace over utf-8", "ab\xc3\xa9\x7f" "c\n", "abc"},
             Case{"cursor keys", "\x1b[A\x1b[1;5Dtap a\x1bOB\n", "tap a"},
             Case{"alt with a key", "\x1bxfr\x1b\x1b" "yames 3\n", "frames 3"},
             Case{"pasted title code", "\x1b]0;owned\x07screen\n", "screen"},
             Case{"string ended by ST", "\x1bPq#0;2\x1b\\help\n", "help"},
             Case{"C1 controls", "a\xc2\x9b" "2Jb\xc2\x85" "c\n", "abc"},
             Case{"broken utf-8", "a\xc3(b\xff\xe2\x82z\n", "a(bz"},
             Case{"escape cut by enter", "pause\x1b[\n", "pause"},
         }) {
        app::PromptLine prompt;
        EXPECT_EQ(prompt.FeedText(c.typed), std::optional<std::string>(c.line)) << c.name;
        EXPECT_EQ(prompt.Text(), "") << c.name;
    }
}

TEST(PromptLine, KeysDecodedByTheTerminalAndTheLengthLimit) {
    app::PromptLine prompt;
    prompt.FeedText("seconds 22");
    prompt.Feed(app::PromptLine::kBackspace);
    prompt.Feed(app::PromptLine::kOtherKey);
    EXPECT_EQ(prompt.Feed(app::PromptLine::kEnter), std::optional<std::string>("seconds 2"));
    // Without an enter nothing is returned, and of the 1000 characters only kLongest stay in the
    // prompt.
    EXPECT_EQ(prompt.FeedText(std::string(1000, 'x')), std::nullopt);
    EXPECT_EQ(prompt.Text().size(), app::PromptLine::kLongest);
}

}  // namespace
