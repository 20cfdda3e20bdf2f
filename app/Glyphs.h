#pragma once
#include <map>
#include <string>
#include <string_view>

namespace app {

// The pictures that carry meaning, as the terminal shows them: a sprite's name to a glyph, a word and
// one of the terminal's eight colours (-1: the terminal's own). A sprite not in the table carries no
// meaning and is not drawn. Read from the content folder's "glyphs.json"; a damaged table is logged and
// leaves every picture undrawn.
class Glyphs {
public:
    struct Glyph {
        std::string glyph;
        std::string word;
        int color = -1;
    };

    // The table of the running engine's content folder, read once per folder.
    static const Glyphs& Current();
    // "" with the table read; else why it could not be.
    static Glyphs Parse(std::string_view json, std::string* error = nullptr);

    const Glyph* ForSprite(std::string_view sprite) const;
    const std::map<std::string, Glyph, std::less<>>& All() const { return sprites_; }

private:
    std::map<std::string, Glyph, std::less<>> sprites_;
};

}  // namespace app
