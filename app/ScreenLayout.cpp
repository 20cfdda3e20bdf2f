#include "app/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "app/StyledText.h"

namespace app {

namespace {
using Kind = ScreenElement::Kind;
using Line = std::vector<Cell>;

// A wrapped text is at least this wide, so a narrow label is not cut into syllables.
constexpr int kNarrowestWrap = 10;
constexpr int kWorldTextLines = 3;
constexpr int kTextShiftRows = 2;

enum Priority { kKeys, kTexts, kBars, kIcons };

struct Piece {
    std::vector<Line> lines;
    int row = 0;  // the cell of the element's centre
    int col = 0;
    Priority priority = kTexts;
    int layer = 0;
    int index = 0;
};

// Word-wraps one line without breaks.
void WrapInto(std::vector<Line>& lines, const Line& cells, int width) {
    lines.emplace_back();
    if (static_cast<int>(cells.size()) <= width) {  // as written, spaces and all
        lines.back() = cells;
        return;
    }
    Line word;
    auto place = [&] {
        while (!word.empty()) {
            Line& line = lines.back();
            int room = width - static_cast<int>(line.size()) - (line.empty() ? 0 : 1);
            if (static_cast<int>(word.size()) <= room) {
                if (!line.empty()) line.push_back({" ", word.front().style});
                line.insert(line.end(), word.begin(), word.end());
                word.clear();
            } else if (line.empty()) {  // longer than a whole line: cut it
                line.insert(line.end(), word.begin(), word.begin() + width);
                word.erase(word.begin(), word.begin() + width);
                lines.emplace_back();
            } else {
                lines.emplace_back();
            }
        }
    };
    for (const Cell& c : cells) {
        if (c.glyph == " ") {
            place();
        } else {
            word.push_back(c);
        }
    }
    place();
    if (lines.back().empty()) lines.pop_back();
}

// The text's lines within `width`, at most `maxLines` of them (the last cut short with "…").
std::vector<Line> Wrap(const Line& cells, int width, int maxLines) {
    std::vector<Line> lines;
    Line hard;
    for (const Cell& c : cells) {
        if (c.glyph != "\n") {
            hard.push_back(c);
            continue;
        }
        WrapInto(lines, hard, width);
        hard.clear();
    }
    WrapInto(lines, hard, width);
    if (lines.empty()) lines.emplace_back();
    if (static_cast<int>(lines.size()) > maxLines) {
        lines.resize(maxLines);
        Line& last = lines.back();
        if (static_cast<int>(last.size()) >= width) last.resize(width - 1);
        last.push_back({"…", last.empty() ? CellStyle{} : last.back().style});
    }
    return lines;
}

Line Tag(const ScreenElement& keyed) {
    if (keyed.key.empty()) return {};
    CellStyle style{.bold = true, .dim = !keyed.enabled, .reverse = keyed.enabled};
    Line tag = StyledText::Plain("[" + keyed.key + "]", style);
    tag.push_back({" ", {}});
    return tag;
}

void Dim(std::vector<Line>& lines) {
    for (Line& line : lines)
        for (Cell& c : line) c.style.dim = true;
}

class Placer {
public:
    Placer(const ScreenSnapshot& snapshot, int cols, int rows)
        : snapshot_(snapshot), grid_(cols, rows), taken_(static_cast<size_t>(cols) * rows, false) {
        sx_ = snapshot.screenSize.x > 0 ? cols / snapshot.screenSize.x : 0;
        sy_ = snapshot.screenSize.y > 0 ? rows / snapshot.screenSize.y : 0;
    }

    CharGrid Run() {
        if (grid_.cols() == 0 || grid_.rows() == 0) return grid_;
        std::vector<Piece> pieces = Pieces();
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            if (a.priority != b.priority) return a.priority < b.priority;
            return a.layer > b.layer;
        });
        for (const Piece& p : pieces) Place(p);
        return std::move(grid_);
    }

private:
    int Col(float x) const { return std::clamp(static_cast<int>(std::floor(x * sx_)), 0, grid_.cols() - 1); }
    int Row(float y) const {
        return std::clamp(static_cast<int>(std::floor((snapshot_.screenSize.y - y) * sy_)), 0, grid_.rows() - 1);
    }

    std::vector<Piece> Pieces() const {
        const auto& elements = snapshot_.elements;
        std::vector<bool> tagged(elements.size(), false);
        std::vector<Piece> pieces;
        for (size_t i = 0; i < elements.size(); ++i) {
            const ScreenElement& e = elements[i];
            Piece p;
            p.row = Row(e.Centre().y);
            p.col = Col(e.Centre().x);
            p.layer = e.layer;
            p.index = static_cast<int>(i);
            switch (e.kind) {
                case Kind::Text: {
                    Line cells = StyledText::Parse(e.text, {.color = StyledText::TerminalColor(e.color)});
                    bool world = e.rect.width == 0;
                    int width = world ? grid_.cols()
                                      : std::clamp(static_cast<int>(std::lround(e.rect.width * sx_)),
                                                   std::min(kNarrowestWrap, grid_.cols()), grid_.cols());
                    int lines = world ? kWorldTextLines
                                      : std::max(2, static_cast<int>(std::lround(e.rect.height * sy_)));
                    Line tag;
                    if (e.owner >= 0 && !tagged[e.owner]) {
                        tagged[e.owner] = true;
                        tag = Tag(elements[e.owner]);
                        p.priority = kKeys;
                    }
                    p.lines = Wrap(cells, std::max(1, width - static_cast<int>(tag.size())), lines);
                    p.lines.front().insert(p.lines.front().begin(), tag.begin(), tag.end());
                    break;
                }
                case Kind::Bar: {
                    int width = std::clamp(static_cast<int>(std::lround(e.rect.width * sx_)), std::min(4, grid_.cols()),
                                           grid_.cols());
                    int inner = std::max(0, width - 2);
                    int filled = std::clamp(static_cast<int>(std::lround(e.fill * inner)), 0, inner);
                    CellStyle fill{.color = StyledText::TerminalColor(e.color), .bold = true};
                    Line bar{{"[", {}}};
                    for (int k = 0; k < inner; ++k) bar.push_back(k < filled ? Cell{"#", fill} : Cell{".", {.dim = true}});
                    bar.push_back({"]", {}});
                    p.lines = {bar};
                    p.priority = kBars;
                    break;
                }
                case Kind::Icon:
                    p.lines = {StyledText::Plain("(" + e.text + ")", {.dim = true})};
                    p.priority = kIcons;
                    break;
                case Kind::Button:
                case Kind::Touchable:
                    continue;  // after all texts are seen: the key goes before the first one
            }
            if (e.dim) Dim(p.lines);
            pieces.push_back(std::move(p));
        }
        for (size_t i = 0; i < elements.size(); ++i) {
            const ScreenElement& e = elements[i];
            if (!e.Keyed() || tagged[i]) continue;
            Piece p;
            p.row = Row(e.Centre().y);
            p.col = Col(e.Centre().x);
            p.layer = e.layer;
            p.index = static_cast<int>(i);
            p.priority = kKeys;
            Line line = Tag(e);
            Line name = StyledText::Plain(e.Caption());
            line.insert(line.end(), name.begin(), name.end());
            p.lines = Wrap(line, grid_.cols(), 1);
            if (e.dim) Dim(p.lines);
            pieces.push_back(std::move(p));
        }
        return pieces;
    }

    int LeftOf(const Piece& p, const Line& line, int dx) const {
        int width = static_cast<int>(line.size());
        return std::clamp(p.col - width / 2 + dx, 0, std::max(0, grid_.cols() - width));
    }

    // Free, with a blank column either side so that two texts never run together.
    bool Fits(const Piece& p, int top, int dx) const {
        if (top < 0 || top + static_cast<int>(p.lines.size()) > grid_.rows()) return false;
        for (size_t i = 0; i < p.lines.size(); ++i) {
            int left = LeftOf(p, p.lines[i], dx);
            int right = left + static_cast<int>(p.lines[i].size());
            for (int c = std::max(0, left - 1); c < std::min(grid_.cols(), right + 1); ++c)
                if (taken_[Index(top + static_cast<int>(i), c)]) return false;
        }
        return true;
    }

    void Put(const Piece& p, int top, int dx) {
        for (size_t i = 0; i < p.lines.size(); ++i) {
            int row = top + static_cast<int>(i);
            if (row < 0 || row >= grid_.rows()) continue;
            int left = LeftOf(p, p.lines[i], dx);
            for (size_t k = 0; k < p.lines[i].size() && left + static_cast<int>(k) < grid_.cols(); ++k) {
                grid_.At(row, left + static_cast<int>(k)) = p.lines[i][k];
                taken_[Index(row, left + static_cast<int>(k))] = true;
            }
        }
    }

    void Place(const Piece& p) {
        int height = static_cast<int>(p.lines.size());
        int top = std::clamp(p.row - (height - 1) / 2, 0, std::max(0, grid_.rows() - height));
        int width = 0;
        for (const Line& l : p.lines) width = std::max(width, static_cast<int>(l.size()));
        int rowShifts = p.priority == kKeys ? grid_.rows() : kTextShiftRows;
        for (int shift = 0; shift <= rowShifts; ++shift)
            for (int dy : {-shift, shift}) {
                for (int dx = 0; dx <= width / 2; dx += 2)
                    for (int sx : {-dx, dx})
                        if (Fits(p, top + dy, sx)) return Put(p, top + dy, sx);
                if (shift == 0) break;
            }
        if (p.priority != kKeys) return;
        // Nothing touchable is left out: anywhere free, else its key alone, else over another.
        if (PlaceAnywhere(p, top)) return;
        Piece tag = p;
        tag.lines = {p.lines.front()};
        if (auto space = std::find_if(tag.lines[0].begin(), tag.lines[0].end(), [](const Cell& c) { return c.glyph == " "; });
            space != tag.lines[0].end())
            tag.lines[0].erase(space, tag.lines[0].end());
        if (!PlaceAnywhere(tag, top)) Put(tag, top, 0);
    }

    // The free place nearest the wanted one, across the whole grid.
    bool PlaceAnywhere(const Piece& p, int top) {
        int best = -1, bestTop = 0, bestDx = 0;
        for (int t = 0; t < grid_.rows(); ++t)
            for (int dx = -grid_.cols(); dx <= grid_.cols(); ++dx) {
                int cost = 4 * std::abs(t - top) + std::abs(dx);
                if ((best < 0 || cost < best) && Fits(p, t, dx)) {
                    best = cost;
                    bestTop = t;
                    bestDx = dx;
                }
            }
        if (best >= 0) Put(p, bestTop, bestDx);
        return best >= 0;
    }

    size_t Index(int row, int col) const { return static_cast<size_t>(row) * grid_.cols() + col; }

    const ScreenSnapshot& snapshot_;
    CharGrid grid_;
    std::vector<bool> taken_;
    float sx_ = 0;
    float sy_ = 0;
};
}  // namespace

CharGrid ScreenLayout::LayOut(const ScreenSnapshot& snapshot, int cols, int rows) {
    return Placer(snapshot, cols, rows).Run();
}

}  // namespace app
