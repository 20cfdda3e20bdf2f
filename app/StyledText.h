#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/CharGrid.h"
#include "engine/object/Math.h"

namespace app {

// Texts of the scene as terminal cells: rich-text colour and bold mark-up become cell styles, the
// other tags the UI knows are dropped as engine::Text::StripMarkup drops them.
class StyledText {
public:
    // One cell per character; a new line is a cell whose glyph is "\n".
    static std::vector<Cell> Parse(std::string_view markup, CellStyle base = {});
    static std::vector<Cell> Plain(std::string_view text, CellStyle style = {});
    // The nearest of the terminal's eight colours; white and black become the terminal's own, which
    // shows on a dark and a light background alike.
    static int TerminalColor(engine::Color color);
    // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name; -1 when it is neither.
    static int NamedColor(std::string_view value);
    // The characters of a UTF-8 text; a broken sequence counts as one character each byte.
    static std::vector<std::string> Characters(std::string_view text);
};

}  // namespace app
