// The baseline of the start-up benchmark: the least a C++ program that draws with ncurses does before
// its first screen shows.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return 1;
    mvaddstr(0, 0, "READY");
    refresh();
    endwin();
    delscreen(terminal);
    return 0;
}
