/*
 * Checks that TerminalScreen turns a terminal's byte stream back into the right characters, styles
 * and cursor position. The first test lets the real curses library draw on a pseudo-terminal:
 * CursesOnTerminal owns both sides, refresh() puts a frame into one, Sent() takes it out of the
 * other, and the bytes go to the screen under test. The screen keeps its picture between feeds, so
 * a second frame that carries only changes must land on top of the first. The other two tests feed
 * hand-written sequences to 10 x 4 screens and compare the outcome with a table.
 */
#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "tests/support/TerminalScreen.h"

namespace {

using testsupport::TerminalScreen;

// A curses screen of 80 x 24 in this process, drawing on a pseudo-terminal whose other side the test
// reads as a terminal would.
struct CursesOnTerminal {
    // A step that fails leaves terminal null, which the test checks before it draws.
    CursesOnTerminal() {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 24;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
        fcntl(master, F_SETFL, O_NONBLOCK);
        std::setlocale(LC_CTYPE, "C.UTF-8");  // curses sends UTF-8 only in a UTF-8 locale
        // Both streams get a duplicate descriptor, because fclose() closes the one it was given
        // and slave must stay open for Sent() and its own close().
        out = fdopen(dup(slave), "w");
        in = fdopen(dup(slave), "r");
        if (out && in) terminal = newterm("xterm", out, in);
    }
    // endwin() still writes to the terminal and delscreen() frees what belongs to it, so both come
    // before the streams are closed. The checks let a half-finished construction be taken down
    // too.
    ~CursesOnTerminal() {
        if (terminal) {
            endwin();
            delscreen(terminal);
        }
        if (out) fclose(out);
        if (in) fclose(in);
        std::setlocale(LC_CTYPE, locale.c_str());
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }

    // What curses sent since the last call: read up to a mark written behind it, so nothing is missed
    // and nothing is waited for by the clock.
    std::string Sent() {
        // An operating system command, from ESC ] to BEL, draws nothing, so the mark can stay in
        // the returned bytes and be fed to the screen. It goes straight to the descriptor and
        // lands behind a frame only if refresh() has run first.
        const std::string mark = "\x1b]end of frame\x07";
        if (write(slave, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) return "";
        std::string sent;
        // The loop normally ends when the mark arrives. The deadline keeps a lost mark from
        // hanging the test, and the bytes read so far are then returned.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sent.find(mark) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) continue;
            char buffer[4096];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0) sent.append(buffer, n);
        }
        return sent;
    }

    int master = -1;
    int slave = -1;
    FILE* out = nullptr;
    FILE* in = nullptr;
    SCREEN* terminal = nullptr;
    // A null argument only asks for the current locale. Member initialisers run before the
    // constructor's body, so this holds the name from before the switch to UTF-8.
    std::string locale = std::setlocale(LC_CTYPE, nullptr);
};

TEST(TerminalScreen, RebuildsWhatCursesDrawsWithItsStyles) {
    CursesOnTerminal curses;
    ASSERT_NE(curses.terminal, nullptr) << "no curses screen on a pseudo-terminal";
    ASSERT_EQ(getmaxy(stdscr), 24);
    ASSERT_EQ(getmaxx(stdscr), 80);
    bool colors = has_colors();
    if (colors) {
        start_color();
        use_default_colors();  // as the game does: its text keeps the terminal's own colours
        init_pair(1, COLOR_RED, -1);
    }
    idlok(stdscr, TRUE);  // lets curses move rows with the terminal's own line and scroll commands
    TerminalScreen screen(80, 24);

    mvaddstr(1, 4, "Street Sweep");
    attron(A_BOLD);
    mvaddstr(3, 10, "HP 92/100");
    attroff(A_BOLD);
    attron(A_REVERSE);
    mvaddstr(5, 0, "[a] Razor Malone");
    attroff(A_REVERSE);
    attron(A_DIM | COLOR_PAIR(1));
    mvaddstr(7, 30, "next move in 2s");
    attroff(A_DIM | COLOR_PAIR(1));
    mvaddstr(9, 2, "Dazed for 1 turn");
    mvaddstr(11, 0, std::string(78, '-').c_str());
    mvaddstr(13, 5, "Caf\u00e9 \u266a Varnels \u2588\u2588\u2591");
    mvaddstr(15, 1, "line A");
    mvaddstr(16, 1, "line B");
    mvaddstr(20, 0, "Turn 3");
    refresh();
    screen.Feed(curses.Sent());
    // Proves the row was drawn, so that its absence at the end shows that the erase worked.
    EXPECT_TRUE(screen.Contains("Dazed for 1 turn"));

    move(9, 0);
    clrtoeol();
    attron(A_BOLD);
    // Overwrites just the two digits: the text starts at column 10, so 92 sits at columns 13 and
    // 14. Bold is switched on again to keep the row in one style.
    mvaddstr(3, 13, "58");
    attroff(A_BOLD);
    mvaddstr(20, 5, "4");
    // Inserting at row 15 comes after the edit on row 20, so line A moves from 15 to 16, line B
    // from 16 to 17 and the turn counter from 20 to 21.
    move(15, 0);
    insertln();  // the rows from here on move down one
    move(22, 8);
    refresh();
    screen.Feed(curses.Sent());

    struct Drawn {
        int row;
        int col;
        std::string text;
        bool bold = false;
        bool dim = false;
        bool reverse = false;
        int foreground = -1;
    };
    const std::vector<Drawn> drawn = {
        {1, 4, "Street Sweep"},
        {3, 10, "HP 58/100", true},
        {5, 0, "[a] Razor Malone", false, false, true},
        {7, 30, "next move in 2s", false, true, false, colors ? COLOR_RED : -1},
        {11, 0, std::string(78, '-')},
        {13, 5, "Caf\u00e9 \u266a Varnels \u2588\u2588\u2591"},
        {16, 1, "line A"},
        {17, 1, "line B"},
        {21, 0, "Turn 4"},
    };
    std::vector<std::string> rows(24);
    // The rows are built without trailing blanks, so Text() has to leave them off as well, and
    // unlisted rows must come out empty.
    for (const Drawn& d : drawn) rows[d.row] = std::string(d.col, ' ') + d.text;
    std::string expected;
    for (size_t r = 0; r < rows.size(); ++r) expected += (r ? "\n" : "") + rows[r];
    EXPECT_EQ(screen.Text(), expected);

    for (const Drawn& d : drawn) {
        EXPECT_EQ(screen.Find(d.text), std::make_pair(d.row, d.col)) << d.text;
        int length = 0;
        // Columns are counted in characters, so UTF-8 continuation bytes, whose top two bits are
        // 10, are skipped. The row with the accent and the blocks has 27 bytes but fills 18
        // columns.
        for (char c : d.text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        for (int col = d.col; col < d.col + length; ++col) {
            EXPECT_EQ(screen.Bold(d.row, col), d.bold) << d.text << " at " << col;
            EXPECT_EQ(screen.Dim(d.row, col), d.dim) << d.text << " at " << col;
            EXPECT_EQ(screen.Reverse(d.row, col), d.reverse) << d.text << " at " << col;
            EXPECT_EQ(screen.Foreground(d.row, col), d.foreground) << d.text << " at " << col;
        }
    }
    EXPECT_FALSE(screen.Contains("Dazed"));
    EXPECT_EQ(screen.Cursor(), std::make_pair(22, 8));
}

// Sequences curses may not send for this picture; each is read whole and again one byte per call.
TEST(TerminalScreen, ReadsHandWrittenSequencesCutAnywhere) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;  // the 10 x 4 screen
        // Row and column from zero, while the sequences count from one: ESC [2;3H leads to {1, 2}.
        std::pair<int, int> cursor;
    };
    const std::string fourRows = "1\r\n2\r\n3\r\n4";
    // In the scroll case, 1 2 3 4 moved up by two leaves 3, 4 and two blank rows; moved down by
    // one it becomes blank, 3, 4, blank, with the cursor still at {3, 1}. Some literals are split
    // after the escape byte because a digit right behind it would be read as part of the hex
    // escape.
    for (const Case& c : {
             Case{
                 "utf-8 around a style change", "\x1b[2;3Hab\xc3\xa9\x1b[1mX", "\n  ab\xc3\xa9X\n\n", {1, 6}},
             Case{"broken utf-8", "a\xc3(b\xff", "a\xef\xbf\xbd(b\xef\xbf\xbd\n\n\n", {0, 5}},
             Case{"last column waits", "abcdefghij", "abcdefghij\n\n\n", {0, 9}},
             Case{"next character wraps", "abcdefghijk", "abcdefghij\nk\n\n", {1, 1}},
             Case{"return cancels the wrap", "abcdefghij\rX", "Xbcdefghij\n\n\n", {0, 1}},
             Case{"wrap on the last row scrolls", "\x1b[4;1H0123456789z", "\n\n0123456789\nz", {3, 1}},
             Case{"line feed at the bottom scrolls", fourRows + "\r\n5", "2\n3\n4\n5", {3, 1}},
             Case{"line feed at the region's bottom",
                  fourRows + "\x1b[2;3r\x1b[3;1H\nX",
                  "1\n3\nX\n4",
                  {2, 1}},
             Case{"reverse index at the region's top",
                  fourRows + "\x1b[2;3r\x1b[2;1H\x1bMY",
                  "1\nY\n2\n4",
                  {1, 1}},
             Case{"scroll up and down", fourRows + "\x1b[2S\x1b[T", "\n3\n4\n", {3, 1}},
             Case{"insert and delete lines", fourRows + "\x1b[2;4H\x1b[L\x1b[4;1H\x1b[M", "1\n\n2\n", {3, 0}},
             Case{"repeat the last character",
                  "a\xc3\xa9\x1b[3b",
                  "a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n\n\n",
                  {0, 5}},
             Case{"erase characters", "abcdef\x1b[1;2H\x1b[3X", "a   ef\n\n\n", {0, 1}},
             Case{"insert and delete characters",
                  "abcdef\x1b[1;3H\x1b[2@XY\x1b[1;1H\x1b[P",
                  "bXYcdef\n\n\n",
                  {0, 0}},
             Case{"erase in line",
                  "abcdef\r\nghijkl\x1b[1;3H\x1b[K\x1b[2;3H\x1b[1K",
                  "ab\n   jkl\n\n",
                  {1, 2}},
             Case{"erase in display", fourRows + "\x1b[3;1H\x1b[J\x1b[1;1H\x1b[1J\x1b[3J", "\n2\n\n", {0, 0}},
             Case{"erase the whole display", fourRows + "\x1b[2J", "\n\n\n", {3, 1}},
             Case{"cursor movement",
                  "\x1b[3;5H\x1b[AX\x1b[3DY\x1b[2BZ\x1b[FP\x1b[7GQ\x1b[1dR\x1b[2`S\x1b[ET\x1b[99CU",
                  " S     R\nT Y X    U\nP     Q\n   Z",
                  {1, 9}},
             Case{"tab, backspace and bell", "a\a\tb\bc", "a       c\n\n\n", {0, 9}},
             Case{"save and restore the cursor",
                  "\x1b[2;2H\x1b"
                  "7\x1b[4;4HA\x1b"
                  "8B\x1b[s\x1b[HC\x1b[uD",
                  "C\n BD\n\n   A",
                  {1, 3}},
             Case{"modes, titles and charsets show nothing",
                  "\x1b[?1049h\x1b[22;0;0t\x1b(B\x1b)0\x1b=\x1b>\x1b]0;title\x07\x1b]2;x\x1b\\\x1b[6n\x1b["
                  "4h\x1b[>c"
                  "\x1b[!p\x1b[38:2:1:2:3mok",
                  "ok\n\n\n",
                  {0, 2}},
         }) {
        TerminalScreen whole(10, 4), bytewise(10, 4);
        whole.Feed(c.bytes);
        // Feeding single bytes shows that an unfinished escape sequence or UTF-8 character is kept
        // from one call to the next.
        for (char b : c.bytes) bytewise.Feed(std::string(1, b));
        for (const TerminalScreen* screen : {&whole, &bytewise}) {
            EXPECT_EQ(screen->Text(), c.text) << c.name << (screen == &whole ? "" : ", byte by byte");
            EXPECT_EQ(screen->Cursor(), c.cursor) << c.name << (screen == &whole ? "" : ", byte by byte");
        }
    }
}

TEST(TerminalScreen, StylesSetAndClearedByGraphicRendition) {
    struct Case {
        const char* bytes;
        bool bold, dim, reverse;
        int foreground;
    };
    // Extended colours must be taken whole: in 38;5;1;2 the 5 and 1 belong to the colour and the
    // final 2 sets dim, while the foreground still reads -1. In 38;2;7;1;2;33 the colour takes 7,
    // 1 and 2, and 33 then sets foreground 3. Code 22 clears bold and dim together.
    for (const Case& c : {
             Case{"\x1b[1m", true, false, false, -1},
             Case{"\x1b[1;2m\x1b[22m", false, false, false, -1},
             Case{"\x1b[7;31m", false, false, true, 1},
             Case{"\x1b[7;31m\x1b[27;39m", false, false, false, -1},
             Case{"\x1b[0;1;2;7;36m", true, true, true, 6},
             Case{"\x1b[1;7;32m\x1b[m", false, false, false, -1},
             Case{"\x1b[38;5;1;2m", false, true, false, -1},
             Case{"\x1b[38;2;7;1;2;33m", false, false, false, 3},
             Case{"\x1b[48;5;7;44m", false, false, false, -1},
             Case{"\x1b[1m\x1b"
                  "7\x1b[0m\x1b"
                  "8",
                  true, false, false, -1},
         }) {
        TerminalScreen screen(10, 4);
        screen.Feed(std::string(c.bytes) + "A");
        EXPECT_EQ(screen.Bold(0, 0), c.bold) << c.bytes + 1;
        EXPECT_EQ(screen.Dim(0, 0), c.dim) << c.bytes + 1;
        EXPECT_EQ(screen.Reverse(0, 0), c.reverse) << c.bytes + 1;
        EXPECT_EQ(screen.Foreground(0, 0), c.foreground) << c.bytes + 1;
    }
}

}  // namespace
