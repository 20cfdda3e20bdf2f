/*
 * Turns the elements of a snapshot into items that carry the same words twice: as styled cells for
 * a drawn screen and as one plain line for a listing. Say picks the words for an element's kind or
 * refuses the element. Of calls it for each element, adds position and size, moves row groups
 * together and sorts the result into reading order. Nothing is kept between calls, so the result
 * depends on the snapshot and the pending key alone. Fighters take a separate path, straight from
 * the fight panel's data.
 */
#include "app/ScreenItems.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/StyledText.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
using Kind = ScreenElement::Kind;
constexpr int kBarCells = 20;

void Append(std::vector<Cell>& to, const std::vector<Cell>& more) { to.insert(to.end(), more.begin(), more.end()); }

std::string Joined(const std::string& name, const std::string& details) {
    return details.empty() ? name : name + ": " + details;
}

CellStyle TagStyle(const ScreenElement& e, bool pending) {
    // A pending tag stays reversed even when its element is disabled, so a picked-up card remains
    // marked.
    return {.bold = true, .dim = !e.enabled, .reverse = e.enabled || pending};
}

std::string OneLine(std::string text) {
    // The search resumes at the replaced spot, which is fine because " / " holds no new line.
    // "a\nb" becomes "a / b".
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
    return text;
}

std::vector<Cell> BarCells(const ScreenElement& e, int cells) {
    // Rounds to the nearest cell and clamps, so a fill outside 0 to 1 still gives a whole bar:
    // 0.52 of 20 cells is 10.4, drawn as 10 filled and 10 light.
    const int filled = std::clamp(static_cast<int>(std::lround(e.fill * cells)), 0, cells);
    const CellStyle fill{.color = StyledText::TerminalColor(e.color), .bold = true};
    std::vector<Cell> bar;
    for (int k = 0; k < cells; ++k) bar.push_back(k < filled ? Cell{"\u2588", fill} : Cell{"\u2591", {.dim = true}});
    return bar;
}

std::string Percent(float fill) { return std::to_string(std::clamp(static_cast<int>(std::lround(fill * 100)), 0, 100)) + " %"; }

// The words of one element; false for an element shown elsewhere or inside another.
bool Say(const ScreenElement& e, const std::string& pendingKey, ScreenItem& item) {
    if (e.inPanel) return false;
    switch (e.kind) {
        case Kind::Text: {
            // A text with an owner is read as part of that owner's item; listing it here too would
            // say it twice.
            if (e.owner >= 0) return false;
            const CellStyle base{.color = StyledText::TerminalColor(e.color)};
            if (!e.label.empty()) {
                Append(item.cells, StyledText::Plain(e.label + " ", {.dim = true}));
                item.plain = e.label + " ";
            }
            // A name takes the place of the text and is shown literally. Without a name the text
            // is parsed as markup for the cells and stripped of it for the plain line. The cells
            // keep their new lines; only the plain form is flattened.
            const std::string text = e.name.empty() ? e.text : Joined(e.name, e.details);
            Append(item.cells, e.name.empty() ? StyledText::Parse(text, base) : StyledText::Plain(text, base));
            item.plain += OneLine(e.name.empty() ? engine::Text::StripMarkup(text) : text);
            return true;
        }
        case Kind::Button:
        case Kind::Touchable: {
            const std::string name = e.name.empty() ? "(unnamed)" : e.name;
            // Without the empty test, an element that has no key would match an empty pendingKey
            // and be drawn as picked up.
            const bool pending = !pendingKey.empty() && e.key == pendingKey;
            if (!e.key.empty()) {
                Append(item.cells, StyledText::Plain(ScreenItems::Tag(e.key), TagStyle(e, pending)));
                item.cells.push_back({" ", {}});
                item.plain = ScreenItems::Tag(e.key) + " ";
            }
            const CellStyle style{.bold = pending, .dim = !e.enabled};
            Append(item.cells, StyledText::Plain(OneLine(name), style));
            if (!e.details.empty()) Append(item.cells, StyledText::Plain(": " + OneLine(e.details), {.dim = !e.enabled}));
            // The cells show a disabled element by dimming it. Plain characters have no style, so
            // the state is spelled out as " (off)".
            item.plain += OneLine(Joined(name, e.details)) + (e.enabled ? "" : " (off)");
            return true;
        }
        case Kind::Bar: {
            if (!e.label.empty()) Append(item.cells, StyledText::Plain(e.label + " ", {.dim = true}));
            Append(item.cells, BarCells(e, kBarCells));
            Append(item.cells, StyledText::Plain(" " + Percent(e.fill)));
            // "full" needs a fill of at least 1: 0.996 rounds to "100 %" and stays a number. The
            // cells show the percentage in both cases.
            item.plain = (e.label.empty() ? "" : e.label + " ") + "[" + std::string(e.fill >= 1 ? "full" : Percent(e.fill)) + "]";
            return true;
        }
        case Kind::Icon:
            Append(item.cells, StyledText::Plain(e.text, {.color = e.glyphColor}));
            item.plain = e.text + " " + e.label;
            return true;
    }
    return false;
}
}  // namespace

std::string ScreenItems::Tag(const std::string& key) { return "[" + key + "]"; }

int ScreenItems::ColorOf(Tone tone) {
    switch (tone) {
        case Tone::Good: return 2;
        case Tone::Hurt: return 3;
        case Tone::Danger: return 1;
        case Tone::Armour: return 6;
        case Tone::Courage: return 5;
        case Tone::Plain:
        case Tone::Title:
        case Tone::Caption: return -1;
    }
    return -1;
}

std::vector<Cell> ScreenItems::FighterCells(const FightPanel::Fighter& f, bool colors) {
    std::vector<Cell> cells;
    if (!f.key.empty()) {
        Append(cells, StyledText::Plain(Tag(f.key), {.bold = true, .dim = f.out, .reverse = !f.out}));
        cells.push_back({" ", {}});
    }
    Append(cells, StyledText::Plain(f.name, {.bold = !f.out, .dim = f.out}));
    // With colors false the values get -1, the terminal's own colour, but a fighter who is out is
    // still dimmed.
    Append(cells, StyledText::Plain(": " + f.values, {.color = colors ? ColorOf(f.tone) : -1, .dim = f.out}));
    return cells;
}

std::string ScreenItems::FighterLine(const FightPanel::Fighter& f) {
    return (f.key.empty() ? "" : Tag(f.key) + " ") + f.name + ": " + f.values;
}

std::vector<ScreenItem> ScreenItems::Of(const ScreenSnapshot& snapshot, const std::string& pendingKey) {
    std::vector<ScreenItem> items;
    const float height = snapshot.screenSize.y;
    const float band = height / kRowsPerScreen;
    for (size_t i = 0; i < snapshot.elements.size(); ++i) {
        const ScreenElement& e = snapshot.elements[i];
        ScreenItem item;
        if (!Say(e, pendingKey, item)) continue;
        if (e.dim)
            for (Cell& c : item.cells) c.style.dim = true;
        // Refused elements leave gaps, so an item's place in the list differs from its element's
        // index. Callers need this index to get back to the element.
        item.element = static_cast<int>(i);
        // Screen y grows upwards, so it is turned into a distance from the top. At a height of 960
        // a band is 20 pixels, and a centre at y 900 lies 60 below the top, in row 3. A height of
        // 0 puts everything in row 0.
        item.row = band > 0 ? std::floor((height - e.Centre().y) / band) : 0;
        item.x = e.Centre().x;
        item.width = e.rect.width;
        item.top = height > 0 && (height - e.Centre().y) < height * kTopShare;
        // Saved before the group pass below overwrites row; the sort needs it to order the members
        // of one group.
        item.within = item.row;
        items.push_back(std::move(item));
    }
    // A row group reads on the row of its top thing.
    std::map<int, float> groupRow;
    // The lowest row number of each group has to be known before any item is moved, hence two
    // passes. Members on rows 12, 10 and 11 all get row 10 and keep their own numbers in within.
    for (const ScreenItem& item : items)
        if (const int g = snapshot.elements[item.element].row; g >= 0)
            groupRow[g] = groupRow.count(g) ? std::min(groupRow[g], item.row) : item.row;
    for (ScreenItem& item : items)
        if (const int g = snapshot.elements[item.element].row; g >= 0) item.row = groupRow[g];
    // Compares the shared row, then the item's own row, then x. Items equal in all three keep the
    // snapshot's order because the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const ScreenItem& a, const ScreenItem& b) {
        if (a.row != b.row) return a.row < b.row;
        return a.within != b.within ? a.within < b.within : a.x < b.x;
    });
    return items;
}

}  // namespace app
