#include "app/ScreenCollector.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <tuple>

#include "app/FightView.h"
#include "app/Glyphs.h"
#include "app/PointerDriver.h"
#include "app/ScreenDescriptions.h"
#include "engine/input/Collider.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Screen.h"
#include "engine/input/TouchView.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/PrintableText.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/presentation/AudioCaptions.h"

namespace app {

namespace {
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Kind = ScreenElement::Kind;

// Covers at least this opaque hide what is below them; lighter ones dim it.
constexpr float kHidingCover = 0.9f;
constexpr float kDimmingCover = 0.3f;

// Drawing order: the world, then camera and world canvases, then overlays; by sort order, then by
// place in the scenes (later over earlier, a child over its parent).
using Layer = std::tuple<int, int, int>;

// An element found, its strings still the components' own: they are copied once, into the snapshot.
struct Candidate {
    Kind kind = Kind::Text;
    Rect rect;
    const std::string* text = nullptr;  // none for an element without a text
    engine::Color color;
    GameObject* object = nullptr;
    int owner = -1;
    Layer layer;
    engine::Button* button = nullptr;
    bool enabled = true;
    float fill = 0;
    const Description* description = nullptr;  // what the object is, where it says more than its texts
    const std::string* ownText = nullptr;  // a text the front end gives the element (a glyph, a preview's words)
    const std::string* label = nullptr;    // the word before a text's value
    int glyphColor = -1;
    int row = -1;
};

struct Cover {
    Rect rect;
    float alpha;
    Layer layer;
};

Rect Bounds(const Vector2 (&points)[4]) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The element's rectangle on the screen; none when it is behind its canvas's camera. `projection` is that
// camera's; none for an overlay.
std::optional<Rect> UiRect(engine::RectTransform& rt, const engine::CameraProjection* projection) {
    engine::Vector3 corners[4];
    rt.WorldCorners(corners);
    Vector2 points[4];
    for (int i = 0; i < 4; ++i) {
        if (!projection) {
            points[i] = {corners[i].x, corners[i].y};
            continue;
        }
        engine::Vector3 s = projection->WorldToScreenPoint(corners[i]);
        if (s.z <= 0) return std::nullopt;
        points[i] = {s.x, s.y};
    }
    return Bounds(points);
}

bool OnScreen(Vector2 p, Vector2 screen) {
    constexpr float kSlack = 1;
    return p.x >= -kSlack && p.y >= -kSlack && p.x <= screen.x + kSlack && p.y <= screen.y + kSlack;
}

// The components of an object that the reader looks at, from the kept walk, and whether any enabled
// collider or enabled pointer-taking component is there now.
struct Parts {
    engine::RectTransform* rect;
    engine::Canvas* canvas;
    engine::ClipRect* clip;
    engine::Button* button;
    engine::Text* text;
    engine::TextMesh* textMesh;
    engine::Image* image;
    engine::SpriteRenderer* sprite;
    std::span<engine::CanvasGroup* const> groups;
    bool described;  // a component the descriptions read
    bool collider = false;
    bool solidCollider = false;  // an enabled collider that is no trigger
    bool takesPointer = false;

    Parts(const ScreenWalk::Node& n, const ScreenWalk& walk)
        : rect(n.rect),
          canvas(n.canvas),
          clip(n.clip),
          button(n.button),
          text(n.text),
          textMesh(n.textMesh),
          image(n.image),
          sprite(n.sprite),
          groups(walk.groups().data() + n.groupsBegin, n.groupsEnd - n.groupsBegin),
          described(n.described) {
        for (uint32_t i = n.collidersBegin; i < n.collidersEnd; ++i) {
            const ScreenWalk::Collider& c = walk.colliders()[i];
            if (!c.component->IsEnabled()) continue;
            collider = true;
            solidCollider = solidCollider || !(c.flat ? c.flat->isTrigger : c.solid && c.solid->isTrigger);
        }
        for (uint32_t i = n.pointersBegin; i < n.pointersEnd && !takesPointer; ++i)
            takesPointer = walk.pointers()[i]->IsEnabled();
    }
};

// A UI element that takes the pointer (other than a button) or a world object with a collider. A
// trigger that the scene does not name is there for what it meets, not for a finger.
bool Touchable(const Parts& parts, const Description* described) {
    const bool named = described && !described->name.empty();
    return parts.solidCollider || (parts.collider && named) || (parts.rect && parts.takesPointer);
}

bool Small(const Rect& r, Vector2 screen) { return r.width <= screen.x / 4 && r.height <= screen.y / 8; }

// What an object has from the objects above it; worked out once per object, parents first.
struct Context {
    engine::Canvas* root = nullptr;  // the outermost canvas: none for a world object
    bool shown = true;               // every canvas above is enabled and the groups' alpha is not 0
    float alpha = 1;                 // the canvas groups' alpha
    int sortOrder = 0;
    std::optional<Rect> clip;  // the clip rectangles above, intersected
    int owner = -1;            // the nearest button or touchable object at or above
    bool covered = false;      // an object above says in words what this one shows
    int row = -1;              // the object above whose things read as one line
};

}  // namespace

// Reads one screen; kept from one reading to the next, so that its lists keep their room.
class ScreenCollector::Reader {
public:
    void Begin(Vector2 screen) {
        screen_ = screen;
        // Made on the first reading: the collector may be made before the engine.
        if (touch_)
            touch_->Refresh();
        else
            touch_.emplace();
        candidates_.clear();
        covers_.clear();
        contexts_.clear();
        roots_.clear();
        otherProjections_.clear();
        describedUsed_ = 0;
        coversIndexed_ = false;
    }

    // One object of the walk; its place in it orders what it shows. False when nothing below it can
    // show: its children need no visit.
    bool Visit(const ScreenWalk::Node& node, const ScreenWalk& walk, int depth, int place) {
        GameObject& go = *node.object;
        // Objects come parents first, depth first: the ancestors' contexts are the ones left on the stack.
        contexts_.resize(static_cast<size_t>(depth));
        const Parts parts(node, walk);
        // Made in its place from the parent's: one assembled field by field and then copied stalls on the
        // copy. The room is made first, so that the parent's stays where it is.
        if (contexts_.size() == contexts_.capacity()) contexts_.reserve(2 * contexts_.size() + 16);
        Context& ctx = contexts_.empty() ? contexts_.emplace_back() : contexts_.emplace_back(contexts_.back());
        Inherit(ctx, parts);
        if (!ctx.shown) return false;
        const Description* described = parts.described ? DescribeNext(go) : nullptr;
        if (described && described->hidden) {
            ctx.shown = false;
            return false;
        }
        const bool covered = ctx.covered;
        if (described && described->covers) ctx.covered = true;
        if (described && described->row && ctx.row < 0) ctx.row = place;
        bool ui = ctx.root != nullptr;
        ShownRect rect(*this, ui ? parts.rect : nullptr, ctx.root);
        if (ctx.clip && rect() && !ctx.clip->Contains(rect()->center())) return true;
        if (parts.clip && parts.clip->enabled() && rect()) ctx.clip = ctx.clip ? Intersection(*ctx.clip, *rect()) : *rect();
        Layer layer = ui ? Layer{ctx.root->IsOverlay() ? 2 : 1, ctx.sortOrder, place} : Layer{0, 0, place};
        const bool apart = described && described->apart;
        bool keyed = (!covered || apart) && ReadKeyed(go, parts, rect, layer, described);
        if (keyed) ctx.owner = static_cast<int>(candidates_.size()) - 1;
        if (covered && !keyed) {
            ReadImage(go, parts, rect, layer, ctx.alpha, true);  // still hides what is below it
            return true;
        }
        if (described && !keyed && ReadDescribed(go, rect, layer, described)) return true;
        ReadTexts(go, parts, rect, layer, ctx.alpha, described);
        ReadImage(go, parts, rect, layer, ctx.alpha, keyed);
        if (auto* sprite = parts.sprite;
            !keyed && sprite && sprite->enabled() && !sprite->sprite.empty() && sprite->color.a > 0)
            if (const Glyphs::Glyph* glyph = Glyphs::Current().ForSprite(sprite->sprite))
                if (auto p = WorldPoint(go.transform()->position()))
                    AddIcon(go, {p->x, p->y, 0, 0}, layer, *glyph);
        return true;
    }

    std::vector<Candidate>& candidates() { return candidates_; }
    // How much of what is drawn over the candidate's centre hides it.
    float CoverOver(const Candidate& c) {
        float most = 0;
        const auto over = [&](const Cover& cover) {
            if (cover.layer > c.layer && cover.rect.Contains(c.rect.center())) most = std::max(most, cover.alpha);
        };
        if (covers_.size() <= kFewCovers) {
            for (const Cover& cover : covers_) over(cover);
            return most;
        }
        if (!coversIndexed_) IndexCovers();
        for (int i : cells_[CellOf(c.rect.center())]) over(covers_[static_cast<size_t>(i)]);
        return most;
    }

private:
    // The covers by the cells of a coarse grid over the screen they reach, so that a point is tested
    // against the few covers near it, not all of them. A few covers are tested one by one instead: the
    // grid costs more to make than it saves them.
    static constexpr int kCells = 16;
    static constexpr size_t kFewCovers = 16;
    int CellOf(Vector2 p) const {
        const auto clamp = [](float v) { return std::clamp(static_cast<int>(v), 0, kCells - 1); };
        return clamp(p.y * kCells / std::max(1.0f, screen_.y)) * kCells + clamp(p.x * kCells / std::max(1.0f, screen_.x));
    }
    void IndexCovers() {
        coversIndexed_ = true;
        cells_.resize(kCells * kCells);
        for (std::vector<int>& cell : cells_) cell.clear();
        for (size_t i = 0; i < covers_.size(); ++i) {
            const Rect& r = covers_[i].rect;
            const int first = CellOf({r.xMin(), r.yMin()}), last = CellOf({r.xMax(), r.yMax()});
            for (int row = first / kCells; row <= last / kCells; ++row)
                for (int col = first % kCells; col <= last % kCells; ++col)
                    cells_[static_cast<size_t>(row * kCells + col)].push_back(static_cast<int>(i));
        }
    }

    // The next of the kept descriptions, filled for the object; none when it needs none.
    const Description* DescribeNext(const GameObject& go) {
        if (describedUsed_ == described_.size()) described_.emplace_back();
        Description& d = described_[describedUsed_];
        if (!Describe(go, d)) return nullptr;
        ++describedUsed_;
        return &d;
    }

    static Rect Intersection(const Rect& a, const Rect& b) {
        float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // `ctx` comes as the parent's.
    static void Inherit(Context& ctx, const Parts& parts) {
        if (auto* canvas = parts.canvas) {
            if (!ctx.root) {
                ctx.root = canvas;
                ctx.sortOrder = canvas->sortOrder;
            } else if (canvas->ownSortOrder) {
                ctx.sortOrder = canvas->sortOrder;
            }
            ctx.shown = ctx.shown && canvas->enabled();
        }
        // As engine::CanvasGroup::EffectiveAlpha: an independent group ignores the groups above it.
        float own = 1;
        bool independent = false;
        for (const engine::CanvasGroup* group : parts.groups)
            if (group->enabled()) {
                own *= group->alpha;
                independent = independent || group->independent;
            }
        ctx.alpha = (independent ? 1.0f : ctx.alpha) * own;
        if (ctx.root) ctx.shown = ctx.shown && ctx.alpha > 0;
    }

    // Where the first camera, highest depth first, that has the point in view shows it.
    std::optional<Vector2> WorldPoint(engine::Vector3 world) const {
        const std::vector<engine::Camera*>& cameras = touch_->cameras();
        for (size_t i = cameras.size(); i-- > 0;) {
            engine::Vector3 s = touch_->projections()[i].WorldToScreenPoint(world);
            if (s.z >= cameras[i]->nearClipPlane && s.z <= cameras[i]->farClipPlane &&
                OnScreen({s.x, s.y}, screen_))
                return Vector2{s.x, s.y};
        }
        return std::nullopt;
    }

    // The element's rectangle on the screen; none without a camera that shows its canvas. `root` is the
    // outermost canvas at or above the object, as its RectTransform's rootCanvas().
    std::optional<Rect> RectOf(engine::RectTransform& rt, engine::Canvas& root) {
        auto known =
            std::find_if(roots_.begin(), roots_.end(), [&](const RootView& r) { return r.root == &root; });
        if (known == roots_.end()) known = roots_.insert(roots_.end(), ViewOf(root));
        if (!known->overlay && !known->projection) return std::nullopt;
        return UiRect(rt, known->projection);
    }

    // How a root canvas is seen: over the screen, or through a camera's projection (none when it has none).
    struct RootView {
        const engine::Canvas* root;
        bool overlay;
        const engine::CameraProjection* projection;
    };
    RootView ViewOf(engine::Canvas& root) {
        if (root.IsOverlay()) return {&root, true, nullptr};
        engine::Camera* cam = root.viewingCamera();
        if (!cam) return {&root, false, nullptr};
        const std::vector<engine::Camera*>& cameras = touch_->cameras();
        if (auto it = std::find(cameras.begin(), cameras.end(), cam); it != cameras.end())
            return {&root, false, &touch_->projections()[it - cameras.begin()]};
        return {&root, false, &otherProjections_.emplace_back(*cam)};
    }

    // An element of the object being visited, whose context is the last.
    Candidate& Add(Kind kind, GameObject& go, Rect rect, Layer layer, const std::string* text = nullptr,
                   engine::Color color = {}) {
        const Context& at = contexts_.back();
        Candidate& c = candidates_.emplace_back();
        c.kind = kind;
        c.rect = rect;
        c.text = text;
        c.color = color;
        c.object = &go;
        c.owner = at.owner;  // the nearest button or touchable object at or above the object
        c.layer = layer;
        c.row = at.row;
        return c;
    }

    // An object's rectangle on the screen, worked out when first asked for: many objects have one only to
    // place what is below them. None for an object without one or without a camera that shows its canvas.
    class ShownRect {
    public:
        ShownRect(Reader& reader, engine::RectTransform* rt, engine::Canvas* root)
            : reader_(reader), rt_(rt), root_(root) {}
        const std::optional<Rect>& operator()() {
            if (!known_ && rt_ && root_) rect_ = reader_.RectOf(*rt_, *root_);
            known_ = true;
            return rect_;
        }

    private:
        Reader& reader_;
        engine::RectTransform* rt_;
        engine::Canvas* root_;
        bool known_ = false;
        std::optional<Rect> rect_;
    };

    bool ReadKeyed(GameObject& go, const Parts& parts, ShownRect& rect, Layer layer,
                   const Description* described) {
        auto* button = parts.button;
        if (button && !button->enabled()) button = nullptr;
        if (!button && !Touchable(parts, described)) return false;
        // A collider is touched through its camera, a UI element inside its rectangle.
        std::optional<Rect> where;
        if (parts.collider) {
            if (auto p = ScreenPointOf(go, *touch_)) where = Rect{p->x, p->y, 0, 0};
        } else {
            where = rect();
        }
        if (!where || !OnScreen(where->center(), screen_)) return false;
        Candidate& e = Add(button ? Kind::Button : Kind::Touchable, go, *where, layer);
        e.button = button;
        e.enabled = (!button || button->IsInteractable()) && !(described && described->disabled);
        e.owner = -1;
        e.description = described;
        return true;
    }

    // A described object that takes no touch: its preview text or its bar, or, when it covers what is
    // below it, its name and values as one text. True when it was read so.
    bool ReadDescribed(GameObject& go, ShownRect& rect, Layer layer, const Description* d) {
        std::optional<Rect> where = rect();
        if (!where)
            if (auto p = WorldPoint(go.transform()->position())) where = Rect{p->x, p->y, 0, 0};
        if (!where) return d->covers;
        if (d->bar) {
            Candidate& bar = Add(Kind::Bar, go, *where, layer);
            bar.fill = *d->bar;
            bar.label = &d->label;
        } else if (!d->text.empty() || (d->covers && !d->name.empty())) {
            // A covering face with no text of its own shows its name and values (the collection below
            // makes them one text).
            Candidate& t = Add(Kind::Text, go, *where, layer);
            if (!d->text.empty()) t.ownText = &d->text;
            t.label = &d->label;
            t.description = d;
        } else if (!d->covers) {
            return false;
        }
        return true;
    }

    void AddIcon(GameObject& go, Rect rect, Layer layer, const Glyphs::Glyph& glyph) {
        Candidate& icon = Add(Kind::Icon, go, rect, layer);
        icon.ownText = &glyph.glyph;
        icon.label = &glyph.word;
        icon.glyphColor = glyph.color;
    }

    void ReadTexts(GameObject& go, const Parts& parts, ShownRect& rect, Layer layer, float alpha,
                   const Description* described) {
        const std::string* label = described ? &described->label : nullptr;
        if (auto* t = parts.text;
            t && t->enabled() && t->color.a * alpha > 0 && engine::Text::HasPlainText(t->text) && rect())
            Add(Kind::Text, go, *rect(), layer, &t->text, t->color).label = label;
        if (auto* m = parts.textMesh; m && m->enabled() && m->color.a > 0 && engine::Text::HasPlainText(m->text))
            if (auto p = WorldPoint(go.transform()->position()))
                Add(Kind::Text, go, {p->x, p->y, 0, 0}, {0, 0, std::get<2>(layer)}, &m->text, m->color).label = label;
    }

    void ReadImage(GameObject& go, const Parts& parts, ShownRect& rect, Layer layer, float alpha,
                   bool keyed) {
        auto* image = parts.image;
        if (!image || !image->enabled() || !rect() || !OnScreen(rect()->center(), screen_)) return;
        const Rect& r = *rect();
        float shown = image->color.a * alpha;
        if (image->imageType == engine::Image::Type::Filled) {
            if (shown > 0) Add(Kind::Bar, go, r, layer, nullptr, image->color).fill = image->fillAmount();
            return;
        }
        if (shown >= kDimmingCover) covers_.push_back({r, shown, layer});
        if (!keyed && shown > 0 && !image->sprite.empty() && Small(r, screen_))
            if (const Glyphs::Glyph* glyph = Glyphs::Current().ForSprite(image->sprite)) AddIcon(go, r, layer, *glyph);
    }

    Vector2 screen_;
    std::optional<engine::TouchView> touch_;
    std::vector<Candidate> candidates_;
    std::vector<Cover> covers_;
    std::vector<Context> contexts_;  // of the object and its ancestors, the root's first
    std::vector<RootView> roots_;
    std::deque<engine::CameraProjection> otherProjections_;  // of cameras that only a canvas names
    std::deque<Description> described_;  // a deque: what points into it stays where it is
    size_t describedUsed_ = 0;
    std::vector<std::vector<int>> cells_;  // of covers, by CellOf
    bool coversIndexed_ = false;
};

namespace {


// Appends one more value of a list: "Jab · cost 2".
void AddPart(std::string& to, std::string_view what) {
    if (what.empty()) return;
    if (!to.empty()) to += " \u00B7 ";
    to += what;
}

// Line breaks before or after a text place it on a phone's panel; on a text screen they would only be
// empty lines.
void TrimOuterLineBreaks(std::string& text) {
    text.erase(text.find_last_not_of('\n') + 1);  // npos + 1 is 0: a text of line breaks only
    text.erase(0, text.find_first_not_of('\n'));
}

// A keyed element's name and values from what it holds: a description's, else its texts'.
void NameFromParts(ScreenElement& keyed, const ScreenElement& part, std::string& scratch, std::string& plain) {
    if (part.kind != Kind::Text) return;
    if (!part.name.empty()) {  // a described part, a card face on a button
        AddPart(keyed.name, part.name);
        AddPart(keyed.details, part.details);
        return;
    }
    engine::Text::StripMarkupInto(part.text, plain);
    if (plain.empty()) return;
    scratch.clear();
    if (!part.label.empty()) {
        scratch = part.label;
        scratch += ' ';
    }
    scratch += plain;
    AddPart(keyed.name, scratch);
}

void CaptionsNow(std::string& out, std::string& scratch) {
    out.clear();
    const game::AudioCaptions* captions = engine::FindObjectOfType<game::AudioCaptions>();
    if (!captions) return;
    for (const auto* line : {&captions->musicCaption, &captions->soundCaption})
        if (const engine::Text* t = line->TryGet(); t && t->enabled() && engine::Text::HasPlainText(t->text)) {
            if (!out.empty()) out += "   ";
            if (line == &captions->soundCaption) out += "~ ";
            engine::Text::StripMarkupInto(t->text, scratch);
            out += scratch;
        }
}

// Content and settings reach the terminal only as printable text.
void Printable(std::string& out, const std::string* text, engine::LineBreaks breaks = engine::LineBreaks::Escape) {
    if (text)
        engine::AssignPrintable(out, *text, breaks);
    else
        out.clear();
}

}  // namespace

ScreenCollector::ScreenCollector() : reader_(std::make_unique<Reader>()) {}
ScreenCollector::~ScreenCollector() = default;

ScreenSnapshot ScreenCollector::Collect() {
    ScreenSnapshot snapshot;
    Collect(snapshot);
    return snapshot;
}

void ScreenCollector::Collect(ScreenSnapshot& snapshot) {
    snapshot.screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Canvas::UpdateAll();
    const engine::Transform::ReadOnlyPass reading;  // nothing moves while the screen is read
    Reader& reader = *reader_;
    reader.Begin(snapshot.screenSize);
    // The scenes' active objects in load order, depth first, leaving out those below one that hides them.
    walk_.Walk([&](const ScreenWalk::Node& node, int depth, int place) {
        return reader.Visit(node, walk_, depth, place);
    });

    // Leave out what is hidden, renumbering the owners. The snapshot's elements are filled in their
    // places, so that their texts keep their room from the last reading.
    std::vector<Candidate>& candidates = reader.candidates();
    newIndex_.assign(candidates.size(), -1);
    layers_.clear();
    size_t count = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        float cover = reader.CoverOver(c);
        if (cover >= kHidingCover) continue;
        newIndex_[i] = static_cast<int>(count);
        if (count == snapshot.elements.size()) snapshot.elements.emplace_back();
        ScreenElement& e = snapshot.elements[count++];
        e.kind = c.kind;
        e.rect = c.rect;
        Printable(e.text, c.ownText ? c.ownText : c.text, engine::LineBreaks::Keep);
        TrimOuterLineBreaks(e.text);
        e.color = c.color;
        Printable(e.label, c.label);
        e.glyphColor = c.glyphColor;
        e.row = c.row;
        const Description* d = c.description;
        const bool named = d && (e.Keyed() || (d->covers && d->text.empty()));
        Printable(e.name, named ? &d->name : nullptr);
        Printable(e.details, named ? &d->details : nullptr);
        Printable(e.confirm, d ? &d->confirm : nullptr);
        if (d)
            e.key = d->key;
        else
            e.key.clear();
        e.role = d ? d->role : Role::Thing;
        if (e.kind == Kind::Button && e.role == Role::Thing) e.role = Role::Button;
        e.wayOn = d && d->wayOn;
        e.drags = d && d->drags;
        e.picks = d ? d->picks : 1;
        e.inPanel = d && d->inPanel;
        e.tone = Tone::Plain;
        e.owner = c.owner >= 0 ? newIndex_[c.owner] : -1;
        e.enabled = c.enabled;
        e.dim = cover >= kDimmingCover;
        e.fill = c.fill;
        e.object = c.object;
        e.button = c.button;
        layers_.push_back(c.layer);
    }
    snapshot.elements.resize(count);
    // Each element's drawing rank: how many elements have a layer under its own.
    order_ = layers_;
    std::sort(order_.begin(), order_.end());
    for (size_t i = 0; i < layers_.size(); ++i)
        snapshot.elements[i].layer =
            static_cast<int>(std::lower_bound(order_.begin(), order_.end(), layers_[i]) - order_.begin());

    // Keyed things without a name of their own are named by what they hold.
    named_.assign(snapshot.elements.size(), false);
    for (size_t i = 0; i < snapshot.elements.size(); ++i)
        named_[i] = snapshot.elements[i].Keyed() && !snapshot.elements[i].name.empty();
    for (const ScreenElement& e : snapshot.elements)
        if (e.owner >= 0 && !named_[e.owner]) NameFromParts(snapshot.elements[e.owner], e, scratch_, plain_);
    keys_.Assign(snapshot);
    FightView::Fill(snapshot);
    CaptionsNow(captions_, scratch_);
    engine::AssignPrintable(snapshot.captions, captions_, engine::LineBreaks::Escape);
}

}  // namespace app
