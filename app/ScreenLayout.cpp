#include "app/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenItems.h"
#include "app/StyledText.h"

namespace app {

namespace {
using Line = std::vector<Cell>;

// A wrapped text is at least this wide, so a narrow label is not cut into syllables.
constexpr int kNarrowestWrap = 16;
constexpr int kGap = 2;  // columns between two things on one line

// A thing's lines and where it would like to stand.
struct Block {
    std::vector<Line> lines;
    int width = 0;
    int wantedCol = 0;
    int element = -1;
};

// Word-wraps one line without breaks; counts the words that had to be cut.
void WrapInto(std::vector<Line>& lines, const Line& cells, int width, int& cut) {
    lines.emplace_back();
    if (static_cast<int>(cells.size()) <= width) {  // as written, spaces and all
        lines.back() = cells;
        return;
    }
    Line word;
    auto place = [&] {
        while (!word.empty()) {
            Line& line = lines.back();
            const int room = width - static_cast<int>(line.size()) - (line.empty() ? 0 : 1);
            if (static_cast<int>(word.size()) <= room) {
                if (!line.empty()) line.push_back({" ", word.front().style});
                line.insert(line.end(), word.begin(), word.end());
                word.clear();
            } else if (line.empty()) {  // longer than a whole line: cut it
                ++cut;
                line.insert(line.end(), word.begin(), word.begin() + width);
                word.erase(word.begin(), word.begin() + width);
                lines.emplace_back();
            } else {
                lines.emplace_back();
            }
        }
    };
    for (const Cell& c : cells) {
        if (c.glyph == " ")
            place();
        else
            word.push_back(c);
    }
    place();
    if (lines.back().empty()) lines.pop_back();
}

std::vector<Line> Wrap(const Line& cells, int width, int& cut) {
    std::vector<Line> lines;
    Line hard;
    for (const Cell& c : cells) {
        if (c.glyph != "\n") {
            hard.push_back(c);
            continue;
        }
        WrapInto(lines, hard, width, cut);
        hard.clear();
    }
    WrapInto(lines, hard, width, cut);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

int WidthOf(const std::vector<Line>& lines) {
    int width = 0;
    for (const Line& l : lines) width = std::max(width, static_cast<int>(l.size()));
    return width;
}

// One reading-order row of things, packed onto as many lines as it needs: each thing where it wants to
// stand, else right of the thing before it, else on the next line.
struct Group {
    std::vector<std::pair<Block, std::pair<int, int>>> placed;  // block, {row, col} within the group
    int height = 0;
    int wantedRow = 0;
};

// A row group of things stacked on the phone reads like a line of text instead: each right after the
// one before, from the left edge.
Group Pack(std::vector<Block> blocks, int cols, bool flowing) {
    Group g;
    int lineTop = 0, lineHeight = 0, cursor = 0;
    for (Block& b : blocks) {
        const int want = flowing ? 0 : std::clamp(b.wantedCol, 0, std::max(0, cols - b.width));
        int col = cursor == 0 ? want : std::max(want, cursor + kGap);
        if (cursor > 0 && col + b.width > cols) {  // onto the next line
            lineTop += lineHeight;
            lineHeight = 0;
            col = want;
        }
        lineHeight = std::max(lineHeight, static_cast<int>(b.lines.size()));
        cursor = col + b.width;
        g.placed.push_back({std::move(b), {lineTop, col}});
    }
    g.height = lineTop + lineHeight;
    return g;
}

// Tops for groups within [first, end): as wanted where there is room, else packed; false when they do
// not fit at all.
bool PlaceGroups(std::vector<Group>& groups, int first, int end, std::vector<int>& tops) {
    tops.assign(groups.size(), 0);
    int next = first;
    for (size_t i = 0; i < groups.size(); ++i) next = (tops[i] = std::max(groups[i].wantedRow, next)) + groups[i].height;
    int limit = end;
    for (size_t i = groups.size(); i-- > 0;) {
        tops[i] = std::min(tops[i], limit - groups[i].height);
        limit = tops[i];
    }
    return groups.empty() || tops.front() >= first;
}

class Placer {
public:
    Placer(const ScreenSnapshot& snapshot, int cols, int rows, const LayoutOptions& options)
        : snapshot_(snapshot), cols_(cols), rows_(rows), options_(options) {
        out_.grid = CharGrid(cols, rows);
        sx_ = snapshot.screenSize.x > 0 ? cols / snapshot.screenSize.x : 0;
        sy_ = snapshot.screenSize.y > 0 ? rows / snapshot.screenSize.y : 0;
    }

    Layout Run() {
        if (cols_ <= 0 || rows_ <= 0) {
            out_.fits = false;
            return std::move(out_);
        }
        std::vector<Group> top, rest;
        std::vector<ScreenItem> items = ScreenItems::Of(snapshot_, options_.pendingKey);
        const bool fight = snapshot_.fight.shown;
        GroupsOf(items, fight, top, rest);
        const int captionRows = snapshot_.captions.empty() ? 0 : 1;
        const int bottom = rows_ - captionRows;
        if (!fight) {
            std::vector<int> tops;
            out_.rowsNeeded = Height(rest) + captionRows;
            if (out_.rowsNeeded > rows_ || !PlaceGroups(rest, 0, bottom, tops)) return TooSmall();
            Draw(rest, tops);
        } else {
            const std::vector<Line> panel = Panel();
            const int fixed = Height(top) + static_cast<int>(panel.size()) + 1 + Height(rest) + captionRows;
            out_.rowsNeeded = fixed + ScreenLayout::kFewestMessageLines;
            if (out_.rowsNeeded > rows_) return TooSmall();
            // Packed from the top: the screen's top row, the panel, the messages, the rest at the bottom.
            for (Group& g : top) g.wantedRow = 0;
            for (Group& g : rest) g.wantedRow = 0;
            std::vector<int> tops;
            PlaceGroups(top, 0, Height(top), tops);
            Draw(top, tops);
            int row = Height(top);
            for (const Line& l : panel) Put(row++, 0, l);
            out_.boxes.push_back({Height(top), 0, cols_, static_cast<int>(panel.size()), -1});
            const int restTop = bottom - Height(rest);
            Messages(row, restTop);
            PlaceGroups(rest, restTop, bottom, tops);
            Draw(rest, tops);
        }
        if (captionRows) Captions(rows_ - 1);
        return std::move(out_);
    }

private:
    int Row(float y) const { return std::clamp(static_cast<int>(std::floor((snapshot_.screenSize.y - y) * sy_)), 0, rows_ - 1); }

    // A text wraps within its rectangle; a touchable thing, a world text and a text read as part of a
    // line use the whole width.
    Block BlockOf(const ScreenItem& item, bool flowing) {
        Block b;
        const bool keyed = snapshot_.elements[item.element].Keyed();
        const int wrap = item.width > 0 && !keyed && !flowing
                             ? std::clamp(static_cast<int>(std::lround(item.width * sx_)), std::min(kNarrowestWrap, cols_), cols_)
                             : cols_;
        b.lines = Wrap(item.cells, wrap, out_.cutWords);
        b.width = WidthOf(b.lines);
        b.wantedCol = static_cast<int>(std::lround(item.x * sx_)) - b.width / 2;
        b.element = item.element;
        return b;
    }

    void GroupsOf(const std::vector<ScreenItem>& items, bool fight, std::vector<Group>& top, std::vector<Group>& rest) {
        for (size_t i = 0; i < items.size();) {
            size_t j = i;
            bool flowing = false;
            for (; j < items.size() && items[j].row == items[i].row; ++j) flowing = flowing || items[j].within != items[i].within;
            std::vector<Block> blocks;
            for (size_t k = i; k < j; ++k) blocks.push_back(BlockOf(items[k], flowing));
            Group g = Pack(std::move(blocks), cols_, flowing);
            g.wantedRow = Row(snapshot_.elements[items[i].element].Centre().y);
            (fight && items[i].top ? top : rest).push_back(std::move(g));
            i = j;
        }
    }

    static int Height(const std::vector<Group>& groups) {
        int h = 0;
        for (const Group& g : groups) h += g.height;
        return h;
    }

    void Put(int row, int col, const Line& line) {
        if (row < 0 || row >= rows_) return;
        for (size_t k = 0; k < line.size() && col + static_cast<int>(k) < cols_; ++k)
            out_.grid.At(row, col + static_cast<int>(k)) = line[k];
    }

    void Draw(const std::vector<Group>& groups, const std::vector<int>& tops) {
        for (size_t i = 0; i < groups.size(); ++i)
            for (const auto& [block, at] : groups[i].placed) {
                const int row = tops[i] + at.first;
                for (size_t l = 0; l < block.lines.size(); ++l) Put(row + static_cast<int>(l), at.second, block.lines[l]);
                out_.boxes.push_back({row, at.second, block.width, static_cast<int>(block.lines.size()), block.element});
            }
    }

    // The fighters, each on as many lines as it needs, then whose move comes next.
    std::vector<Line> Panel() {
        std::vector<Line> lines;
        for (const FightPanel::Fighter& f : snapshot_.fight.fighters)
            for (Line& l : Wrap(ScreenItems::FighterCells(f), cols_, out_.cutWords)) lines.push_back(std::move(l));
        if (!snapshot_.fight.status.empty())
            for (Line& l : Wrap(StyledText::Plain(snapshot_.fight.status, {.bold = true}), cols_, out_.cutWords))
                lines.push_back(std::move(l));
        return lines;
    }

    // The fight's history between the panel and the rest: a rule, then the newest lines that fit, as far
    // back as the player has scrolled.
    void Messages(int first, int end) {
        const int room = end - first - 1;
        std::vector<Line> lines;
        static const std::vector<std::string> kNone;
        for (const std::string& m : snapshot_.fight.messages ? *snapshot_.fight.messages : kNone) {
            int ignored = 0;
            for (Line& l : Wrap(StyledText::Plain(m), cols_, ignored)) lines.push_back(std::move(l));
        }
        const int total = static_cast<int>(lines.size());
        const int back = std::clamp(options_.messagesBack, 0, std::max(0, total - room));
        const int last = total - back;
        const int from = std::max(0, last - room);
        std::string rule = back > 0 ? "\u2500\u2500 earlier messages (" + std::to_string(back) + " more below) "
                                    : "\u2500\u2500 what happened ";
        Line ruleCells = StyledText::Plain(rule, {.dim = true});
        while (static_cast<int>(ruleCells.size()) < cols_) ruleCells.push_back({"\u2500", {.dim = true}});
        Put(first, 0, ruleCells);
        for (int i = from; i < last; ++i) Put(first + 1 + (i - from), 0, lines[i]);
        out_.messageLines = last - from;
        out_.boxes.push_back({first, 0, cols_, end - first, -1});
    }

    void Captions(int row) {
        int ignored = 0;
        Line line = Wrap(StyledText::Plain(snapshot_.captions, {.dim = true}), cols_, ignored).front();
        Put(row, 0, line);
        out_.boxes.push_back({row, 0, static_cast<int>(line.size()), 1, -1});
    }

    Layout TooSmall() {
        out_.fits = false;
        out_.boxes.clear();
        out_.grid = CharGrid(cols_, rows_);
        const std::string text = "Make the terminal larger: this screen needs " + std::to_string(out_.rowsNeeded) +
                                 " rows at this width (it has " + std::to_string(rows_) + ").";
        int ignored = 0;
        std::vector<Line> lines = Wrap(StyledText::Plain(text, {.bold = true}), cols_, ignored);
        for (int r = 0; r < static_cast<int>(lines.size()) && r < rows_; ++r) Put(r, 0, lines[r]);
        return std::move(out_);
    }

    const ScreenSnapshot& snapshot_;
    int cols_, rows_;
    const LayoutOptions& options_;
    Layout out_;
    float sx_ = 0, sy_ = 0;
};
}  // namespace

Layout ScreenLayout::LayOut(const ScreenSnapshot& snapshot, int cols, int rows, const LayoutOptions& options) {
    return Placer(snapshot, cols, rows, options).Run();
}

}  // namespace app
