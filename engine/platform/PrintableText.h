#pragma once
// Text from content, settings or the command line made safe to print: no control character reaches a
// terminal or a log as itself, since an escape sequence could set the window title, colours or the
// clipboard, and a line end in a value could forge a log line.
#include <string>
#include <string_view>

namespace engine {

enum class LineBreaks {
    Keep,    // a text on screen: its line ends are its lines
    Escape,  // a log line or a name: one line, "\n" written as those two characters
};

// Control characters (C0, DEL and C1) become visible escapes ("\x1B", "\t", "\u009B"), and so do bytes
// that are not UTF-8 ("\xFF"); the backslash itself stays as it is. Everything else is kept.
std::string PrintableText(std::string_view text, LineBreaks breaks);
// The same into `out`, whose room is kept: a text read every frame takes no new memory. `text` must not
// be a part of `out`.
void AssignPrintable(std::string& out, std::string_view text, LineBreaks breaks);

}  // namespace engine
