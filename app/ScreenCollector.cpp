#include "app/ScreenCollector.h"

#include <algorithm>
#include <deque>
#include <optional>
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
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
    std::shared_ptr<const Description> description;  // what the object is, where it says more than its texts
    std::string ownText;  // a text the front end gives the element (a glyph, a preview's words)
    std::string label;    // the word before a text's value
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

// A scroll view takes drags only to scroll: on a text screen its contents show as they are.
bool TakesPointer(engine::Component& c) {
    using engine::ComponentIndex;
    if (ComponentIndex::As<engine::ScrollRect>(c)) return false;
    return ComponentIndex::As<engine::PointerDownHandler>(c) || ComponentIndex::As<engine::PointerUpHandler>(c) ||
           ComponentIndex::As<engine::PointerClickHandler>(c) || ComponentIndex::As<engine::BeginDragHandler>(c) ||
           ComponentIndex::As<engine::DragHandler>(c) || ComponentIndex::As<engine::EndDragHandler>(c);
}

bool IsTrigger(engine::Component& c) {
    using engine::ComponentIndex;
    if (auto* flat = ComponentIndex::As<engine::Collider2D>(c)) return flat->isTrigger;
    if (auto* solid = ComponentIndex::As<engine::Collider>(c)) return solid->isTrigger;
    return false;
}

// Per concrete component type, what the reader takes it for; 0 while unknown. Constant-initialised, so a
// lookup tests no guard.
std::vector<unsigned> knownKinds;

// The components of an object that the reader looks at, found in one pass: the first of each type, and
// whether any enabled collider or enabled pointer-taking component is there.
struct Parts {
    engine::RectTransform* rect = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::ClipRect* clip = nullptr;
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    engine::TextMesh* textMesh = nullptr;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    bool groups = false;
    bool collider = false;
    bool solidCollider = false;  // an enabled collider that is no trigger
    bool takesPointer = false;
    bool described = false;  // a component the descriptions read

    explicit Parts(const GameObject& go) {
        for (const auto& c : go.components()) Take(*c);
    }

private:
    enum Kind : unsigned {
        kKnown = 1u << 0,
        kRect = 1u << 1,
        kCanvas = 1u << 2,
        kClip = 1u << 3,
        kButton = 1u << 4,
        kText = 1u << 5,
        kTextMesh = 1u << 6,
        kImage = 1u << 7,
        kSprite = 1u << 8,
        kGroup = 1u << 9,
        kCollider = 1u << 10,
        kPointer = 1u << 11,
        kDescribed = 1u << 12,
    };

    template <class T>
    static unsigned If(engine::Component& c, unsigned kind) {
        return engine::ComponentIndex::As<T>(c) ? kind : 0;
    }

    // What a component is, worked out once per concrete type.
    static unsigned KindsOf(engine::Component& c) {
        std::vector<unsigned>& known = knownKinds;
        const size_t slot = engine::ComponentIndex::ConcreteSlot(c);
        if (slot < known.size() && known[slot]) return known[slot];
        const unsigned kinds = kKnown | If<engine::RectTransform>(c, kRect) | If<engine::Canvas>(c, kCanvas) |
                               If<engine::ClipRect>(c, kClip) | If<engine::Button>(c, kButton) |
                               If<engine::Text>(c, kText) | If<engine::TextMesh>(c, kTextMesh) |
                               If<engine::Image>(c, kImage) | If<engine::SpriteRenderer>(c, kSprite) |
                               If<engine::CanvasGroup>(c, kGroup) | If<engine::Collider>(c, kCollider) |
                               If<engine::Collider2D>(c, kCollider) | (TakesPointer(c) ? unsigned{kPointer} : 0u) |
                               (IsDescribed(c) ? unsigned{kDescribed} : 0u);
        if (slot == engine::ComponentIndex::kNoSlot) return kinds;
        if (slot >= known.size()) known.resize(slot + 1, 0);
        return known[slot] = kinds;
    }

    template <class T>
    static void First(T*& part, engine::Component& c) {
        if (!part) part = engine::ComponentIndex::As<T>(c);
    }

    void Take(engine::Component& c) {
        const unsigned kinds = KindsOf(c);
        if (kinds == kKnown) return;
        if (kinds & kRect) First(rect, c);
        if (kinds & kCanvas) First(canvas, c);
        if (kinds & kClip) First(clip, c);
        if (kinds & kButton) First(button, c);
        if (kinds & kText) First(text, c);
        if (kinds & kTextMesh) First(textMesh, c);
        if (kinds & kImage) First(image, c);
        if (kinds & kSprite) First(sprite, c);
        groups = groups || (kinds & kGroup);
        described = described || (kinds & kDescribed);
        collider = collider || ((kinds & kCollider) && c.IsEnabled());
        solidCollider = solidCollider || ((kinds & kCollider) && c.IsEnabled() && !IsTrigger(c));
        takesPointer = takesPointer || ((kinds & kPointer) && c.IsEnabled());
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

class Reader {
public:
    explicit Reader(Vector2 screen) : screen_(screen) {}

    void Visit(GameObject& go) {
        ++visit_;
        // Objects come parents first, depth first: the ancestors' contexts are the ones left on the stack.
        while (!contexts_.empty() && contexts_.back().first != go.parent()) contexts_.pop_back();
        const Parts parts(go);
        // Made in its place from the parent's: one assembled field by field and then copied stalls on the
        // copy. The room is made first, so that the parent's stays where it is.
        if (contexts_.size() == contexts_.capacity()) contexts_.reserve(2 * contexts_.size() + 16);
        Context& ctx = contexts_.empty() ? contexts_.emplace_back(&go, Context{}).second
                                         : contexts_.emplace_back(&go, contexts_.back().second).second;
        Inherit(ctx, go, parts);
        if (!ctx.shown) return;
        std::shared_ptr<const Description> described;
        if (parts.described)
            if (auto d = Describe(go)) described = std::make_shared<const Description>(std::move(*d));
        if (described && described->hidden) {
            ctx.shown = false;
            return;
        }
        const bool covered = ctx.covered;
        if (described && described->covers) ctx.covered = true;
        if (described && described->row && ctx.row < 0) ctx.row = visit_;
        bool ui = ctx.root != nullptr;
        std::optional<Rect> rect = ui && parts.rect ? RectOf(*parts.rect, *ctx.root) : std::nullopt;
        if (ui && rect && ctx.clip && !ctx.clip->Contains(rect->center())) return;
        if (ui && rect && parts.clip && parts.clip->enabled())
            ctx.clip = ctx.clip ? Intersection(*ctx.clip, *rect) : *rect;
        Layer layer = ui ? Layer{ctx.root->IsOverlay() ? 2 : 1, ctx.sortOrder, visit_} : Layer{0, 0, visit_};
        const bool apart = described && described->apart;
        bool keyed = (!covered || apart) && ReadKeyed(go, parts, rect, layer, described);
        if (keyed) ctx.owner = static_cast<int>(candidates_.size()) - 1;
        if (covered && !keyed) {
            ReadImage(go, parts, rect, layer, ctx.alpha, true, {});  // still hides what is below it
            return;
        }
        if (described && !keyed && ReadDescribed(go, parts, rect, layer, described)) return;
        ReadTexts(go, parts, rect, layer, ctx.alpha, described);
        ReadImage(go, parts, rect, layer, ctx.alpha, keyed, described ? described->label : std::string());
        if (auto* sprite = parts.sprite;
            !keyed && sprite && sprite->enabled() && !sprite->sprite.empty() && sprite->color.a > 0)
            if (const Glyphs::Glyph* glyph = Glyphs::Current().ForSprite(sprite->sprite))
                if (auto p = WorldPoint(go.transform()->position()))
                    AddIcon(go, {p->x, p->y, 0, 0}, layer, *glyph);
    }

    std::vector<Candidate>& candidates() { return candidates_; }
    const std::vector<Cover>& covers() const { return covers_; }

private:
    static Rect Intersection(const Rect& a, const Rect& b) {
        float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // `ctx` comes as the parent's.
    static void Inherit(Context& ctx, const GameObject& go, const Parts& parts) {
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
        if (parts.groups)
            for (auto* group : go.GetComponents<engine::CanvasGroup>())
                if (group->enabled()) {
                    own *= group->alpha;
                    independent = independent || group->independent;
                }
        ctx.alpha = (independent ? 1.0f : ctx.alpha) * own;
        if (ctx.root) ctx.shown = ctx.shown && ctx.alpha > 0;
    }

    // Where the first camera, highest depth first, that has the point in view shows it.
    std::optional<Vector2> WorldPoint(engine::Vector3 world) const {
        const std::vector<engine::Camera*>& cameras = touch_.cameras();
        for (size_t i = cameras.size(); i-- > 0;) {
            engine::Vector3 s = touch_.projections()[i].WorldToScreenPoint(world);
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
        const std::vector<engine::Camera*>& cameras = touch_.cameras();
        if (auto it = std::find(cameras.begin(), cameras.end(), cam); it != cameras.end())
            return {&root, false, &touch_.projections()[it - cameras.begin()]};
        return {&root, false, &otherProjections_.emplace_back(*cam)};
    }

    Candidate& Add(Kind kind, GameObject& go, Rect rect, Layer layer, const std::string* text = nullptr,
                   engine::Color color = {}) {
        Candidate& c = candidates_.emplace_back();
        c.kind = kind;
        c.rect = rect;
        c.text = text;
        c.color = color;
        c.object = &go;
        c.owner = OwnerOf(go);
        c.layer = layer;
        c.row = !contexts_.empty() && contexts_.back().first == &go ? contexts_.back().second.row : -1;
        return c;
    }

    // The nearest button or touchable object at or above the object.
    int OwnerOf(const GameObject& go) const {
        return !contexts_.empty() && contexts_.back().first == &go ? contexts_.back().second.owner : -1;
    }

    bool ReadKeyed(GameObject& go, const Parts& parts, const std::optional<Rect>& rect, Layer layer,
                   const std::shared_ptr<const Description>& described) {
        auto* button = parts.button;
        if (button && !button->enabled()) button = nullptr;
        if (!button && !Touchable(parts, described.get())) return false;
        // A collider is touched through its camera, a UI element inside its rectangle.
        std::optional<Rect> where = rect;
        if (parts.collider) {
            auto p = ScreenPointOf(go, touch_);
            where = p ? std::optional<Rect>(Rect{p->x, p->y, 0, 0}) : std::nullopt;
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
    bool ReadDescribed(GameObject& go, const Parts& parts, const std::optional<Rect>& rect, Layer layer,
                       const std::shared_ptr<const Description>& d) {
        std::optional<Rect> where = rect;
        if (!where)
            if (auto p = WorldPoint(go.transform()->position())) where = Rect{p->x, p->y, 0, 0};
        if (!where) return d->covers;
        std::string text = d->text;
        if (text.empty() && d->covers && !d->name.empty())
            text = d->details.empty() ? d->name : d->name + ": " + d->details;
        if (d->bar) {
            Candidate& bar = Add(Kind::Bar, go, *where, layer);
            bar.fill = *d->bar;
            bar.label = d->label;
        } else if (!text.empty()) {
            Candidate& t = Add(Kind::Text, go, *where, layer);
            t.ownText = std::move(text);
            t.label = d->label;
            t.description = d;
        } else if (!d->covers) {
            return false;
        }
        (void)parts;
        return true;
    }

    void AddIcon(GameObject& go, Rect rect, Layer layer, const Glyphs::Glyph& glyph) {
        Candidate& icon = Add(Kind::Icon, go, rect, layer);
        icon.ownText = glyph.glyph;
        icon.label = glyph.word;
        icon.glyphColor = glyph.color;
    }

    void ReadTexts(GameObject& go, const Parts& parts, const std::optional<Rect>& rect, Layer layer, float alpha,
                   const std::shared_ptr<const Description>& described) {
        const std::string label = described ? described->label : std::string();
        if (auto* t = parts.text;
            t && t->enabled() && rect && t->color.a * alpha > 0 && !t->PlainText().empty())
            Add(Kind::Text, go, *rect, layer, &t->text, t->color).label = label;
        if (auto* m = parts.textMesh; m && m->enabled() && m->color.a > 0 && !m->PlainText().empty())
            if (auto p = WorldPoint(go.transform()->position()))
                Add(Kind::Text, go, {p->x, p->y, 0, 0}, {0, 0, std::get<2>(layer)}, &m->text, m->color).label = label;
    }

    // A filled image is a bar, said with the word its ScreenLabel gives.
    void ReadImage(GameObject& go, const Parts& parts, const std::optional<Rect>& rect, Layer layer, float alpha,
                   bool keyed, const std::string& label) {
        auto* image = parts.image;
        if (!image || !image->enabled() || !rect || !OnScreen(rect->center(), screen_)) return;
        float shown = image->color.a * alpha;
        if (image->imageType == engine::Image::Type::Filled) {
            if (shown > 0) {
                Candidate& bar = Add(Kind::Bar, go, *rect, layer, nullptr, image->color);
                bar.fill = image->fillAmount();
                bar.label = label;
            }
            return;
        }
        if (shown >= kDimmingCover) covers_.push_back({*rect, shown, layer});
        if (!keyed && shown > 0 && !image->sprite.empty() && Small(*rect, screen_))
            if (const Glyphs::Glyph* glyph = Glyphs::Current().ForSprite(image->sprite)) AddIcon(go, *rect, layer, *glyph);
    }

    Vector2 screen_;
    engine::TouchView touch_;
    int visit_ = 0;
    std::vector<Candidate> candidates_;
    std::vector<Cover> covers_;
    std::vector<std::pair<const GameObject*, Context>> contexts_;  // the object and its ancestors
    std::vector<RootView> roots_;
    std::deque<engine::CameraProjection> otherProjections_;  // of cameras that only a canvas names
};

// How much of what is drawn over the point hides it.
float CoverOver(const Candidate& c, const std::vector<Cover>& covers) {
    float most = 0;
    for (const Cover& cover : covers)
        if (cover.layer > c.layer && cover.rect.Contains(c.rect.center())) most = std::max(most, cover.alpha);
    return most;
}

// A keyed element's name and values from what it holds: a description's, else its texts'.
void NameFromParts(ScreenElement& keyed, const ScreenElement& part) {
    if (part.kind != Kind::Text) return;
    auto add = [](std::string& to, const std::string& what) {
        if (what.empty()) return;
        if (!to.empty()) to += " \u00B7 ";
        to += what;
    };
    if (!part.name.empty()) {  // a described part, a card face on a button
        add(keyed.name, part.name);
        add(keyed.details, part.details);
        return;
    }
    const std::string text = engine::Text::StripMarkup(part.text);
    add(keyed.name, part.label.empty() ? text : part.label + " " + text);
}

std::string CaptionsNow() {
    const game::AudioCaptions* captions = engine::FindObjectOfType<game::AudioCaptions>();
    if (!captions) return "";
    std::string out;
    for (const auto* line : {&captions->musicCaption, &captions->soundCaption})
        if (const engine::Text* t = line->TryGet(); t && t->enabled() && !t->PlainText().empty()) {
            if (!out.empty()) out += "   ";
            out += (line == &captions->soundCaption ? "~ " : "") + t->PlainText();
        }
    return out;
}

}  // namespace

ScreenSnapshot ScreenCollector::Collect() {
    ScreenSnapshot snapshot;
    snapshot.screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Canvas::UpdateAll();
    const engine::Transform::ReadOnlyPass reading;  // nothing moves while the screen is read
    Reader reader(snapshot.screenSize);
    engine::Engine::Current().Scenes().ForEachActiveObject([&](GameObject& go) {
        reader.Visit(go);
        return true;
    });

    // Leave out what is hidden, renumbering the owners.
    std::vector<Candidate>& candidates = reader.candidates();
    std::vector<int> newIndex(candidates.size(), -1);
    std::vector<Layer> layers;
    snapshot.elements.reserve(candidates.size());
    layers.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        float cover = CoverOver(c, reader.covers());
        if (cover >= kHidingCover) continue;
        newIndex[i] = static_cast<int>(snapshot.elements.size());
        ScreenElement& e = snapshot.elements.emplace_back();
        e.kind = c.kind;
        e.rect = c.rect;
        e.text = !c.ownText.empty() ? c.ownText : c.text ? *c.text : std::string();
        e.color = c.color;
        e.label = c.label;
        e.glyphColor = c.glyphColor;
        e.row = c.row;
        if (const Description* d = c.description.get()) {
            e.name = d->name;
            e.details = d->details;
            e.role = d->role;
            e.key = d->key;
            e.confirm = d->confirm;
            e.wayOn = d->wayOn;
            e.drags = d->drags;
            e.picks = d->picks;
            e.inPanel = d->inPanel;
            if (e.kind == Kind::Text) e.name.clear();
            if (e.kind == Kind::Text && d->covers && d->text.empty()) e.name = d->name, e.details = d->details;
        }
        if (e.kind == Kind::Button && e.role == Role::Thing) e.role = Role::Button;
        e.owner = c.owner >= 0 ? newIndex[c.owner] : -1;
        e.enabled = c.enabled;
        e.dim = cover >= kDimmingCover;
        e.fill = c.fill;
        e.object = c.object;
        e.button = c.button;
        layers.push_back(c.layer);
    }
    // Each element's drawing rank: how many elements have a layer under its own.
    std::vector<Layer> order = layers;
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < layers.size(); ++i)
        snapshot.elements[i].layer =
            static_cast<int>(std::lower_bound(order.begin(), order.end(), layers[i]) - order.begin());

    // Keyed things without a name of their own are named by what they hold.
    std::vector<bool> named(snapshot.elements.size(), false);
    for (size_t i = 0; i < snapshot.elements.size(); ++i)
        named[i] = snapshot.elements[i].Keyed() && !snapshot.elements[i].name.empty();
    for (const ScreenElement& e : snapshot.elements)
        if (e.owner >= 0 && !named[e.owner]) NameFromParts(snapshot.elements[e.owner], e);
    keys_.Assign(snapshot);
    FightView::Fill(snapshot);
    snapshot.captions = CaptionsNow();
    return snapshot;
}

}  // namespace app
