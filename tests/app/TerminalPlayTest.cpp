// The game as a player meets it with the README's play command: on a terminal, in real time, one key
// at a time. The screen is what the terminal shows, rebuilt from what the program writes to it.
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include <string>

#include "tests/app/KorvanProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TerminalScreen.h"

namespace {

struct TerminalPlay {
    testsupport::TempFolder temp;
    testsupport::KorvanProcess game{{"--data-dir", (temp.Path() / "data").string(), "--content", KORVAN_CONTENT_DIR,
                                     "--seed", "5"},
                                    {.terminal = true, .user = std::nullopt}};
    testsupport::TerminalScreen screen{80, 24};
    size_t fed = 0;

    // Reads what the program draws until the screen shows the text (anywhere on one row).
    bool Until(const std::string& text, double seconds = 30) {
        return game.ReadUntil(
            [&](const std::string& out) {
                screen.Feed(std::string_view(out).substr(fed));
                fed = out.size();
                return screen.Contains(text);
            },
            seconds);
    }
    void Resize(int cols, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(cols);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(game.TerminalFd(), TIOCSWINSZ, &size);  // the terminal tells the program by SIGWINCH
    }
    // The key a thing shows on the screen ("[1] Continue" gives "1"); empty when it shows none.
    std::string KeyOf(const std::string& name) const {
        for (int r = 0; r < 24; ++r) {
            const std::string row = screen.Row(r);
            for (size_t at = row.find("] " + name); at != std::string::npos; at = row.find("] " + name, at + 1)) {
                const size_t open = row.rfind('[', at);
                if (open != std::string::npos) return row.substr(open + 1, at - open - 1);
            }
        }
        return "";
    }
};

TEST(TerminalPlay, ACardIsPlayedOnAPerpByTwoKeysInRealTime) {
    TerminalPlay t;
    // The first start opens the tutorial's first lesson; Space takes its way on.
    ASSERT_TRUE(t.Until("[1] Continue")) << t.screen.Text();
    t.game.Write(" ");
    ASSERT_TRUE(t.Until("Skip")) << t.screen.Text();
    const std::string skip = t.KeyOf("Skip");
    ASSERT_FALSE(skip.empty()) << t.screen.Text();
    t.game.Write(skip);
    ASSERT_TRUE(t.Until("[1] Jab")) << t.screen.Text();
    ASSERT_TRUE(t.Until("[a] Drunk Rollo")) << t.screen.Text();
    // Two keystrokes, no Enter: the card, then the perp.
    t.game.Write("1");
    ASSERT_TRUE(t.Until("Jab picked up")) << t.screen.Text();
    t.game.Write("a");
    ASSERT_TRUE(t.Until("Korvan plays Jab on Drunk Rollo")) << t.screen.Text();
    // A burst of keys while the move plays: each is taken in turn, and a card refused says why.
    t.game.Write("1a1a");
    ASSERT_TRUE(t.Until("Wait: Korvan's move is still under way.")) << t.screen.Text();
    ASSERT_TRUE(t.Until("Drunk Rollo takes 8 damage")) << t.screen.Text();
    EXPECT_TRUE(t.screen.Contains("[a] Drunk Rollo: HP 22/30")) << t.screen.Text();
    // Too small a terminal says so instead of drawing over itself; back at its size the fight is whole.
    t.Resize(20, 10);
    ASSERT_TRUE(t.Until("Make the")) << t.screen.Text();
    t.Resize(80, 24);
    ASSERT_TRUE(t.Until("[a] Drunk Rollo: HP 22/30")) << t.screen.Text();
    // A key no touchable carries is answered, and the game goes on.
    t.game.Write("z");
    ASSERT_TRUE(t.Until("No key 'z' on this screen")) << t.screen.Text();
    // q asks first; y quits, saving.
    t.game.Write("q");
    ASSERT_TRUE(t.Until("Quit the game?")) << t.screen.Text();
    t.game.Write("y");
    EXPECT_EQ(t.game.Wait(), 0);
}

}  // namespace
