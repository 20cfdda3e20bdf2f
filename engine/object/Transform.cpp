/*
 * Works out where objects are in the world and moves them about the tree. Matrix reads go through
 * Checked, which walks up towards the root, then works down, redoing only matrices whose local
 * values, parent or parent stamp changed. World rotation and scale are filled in afterwards for
 * the same stamp, so they rely on that check having run. The setters write local values only, and
 * the next read notices the difference. Reparenting and reordering move the owning pointer between
 * or within lists, then tell ComponentIndex.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// The list that owns this object: its parent's children or its scene's roots.
std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject* go) {
    // The parent is asked first, since a child has a scene too but is not among that scene's
    // roots.
    if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parent()->children());
    if (go->scene()) return &SceneManager::RootsOf(*go->scene());
    return nullptr;
}

// A zero divisor gives 0 on that axis, not infinity or NaN: {6, 4, 5} by {2, 0, 1} is {3, 0, 5}.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

// The object-to-world matrix from the local values and the parent's matrix (null for a root): the rotated
// axes scaled, then the offset. Out of line, so that the check made on every link stays small.
[[gnu::noinline]] void WorldMatrix(Quaternion q, const Vector3& localPosition, const Vector3& localScale,
                                   const float (*above)[4], float (&m)[3][4]) {
    const Vector3 axes[3] = {q * Vector3{localScale.x, 0, 0}, q * Vector3{0, localScale.y, 0},
                             q * Vector3{0, 0, localScale.z}};
    float local[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) local[r][c] = (&axes[c].x)[r];
        local[r][3] = (&localPosition.x)[r];
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!above) {
                m[r][c] = local[r][c];
                continue;
            }
            // The parent's unwritten fourth row counts as 0 0 0 1, so its offset enters column 3
            // alone. With a parent at x = 10 scaled by 2, a local x of 3 lands at 10 + 2 * 3 = 16.
            float sum = c == 3 ? above[r][3] : 0.0f;
            for (int k = 0; k < 3; ++k) sum += above[r][k] * local[k][c];
            m[r][c] = sum;
        }
}

// Finite, and no -0: a value that adding a zero of either sign or dividing by 1 gives back bit for bit.
bool Plain(const Vector3& v) {
    auto odd = [](float f) {
        const uint32_t bits = std::bit_cast<uint32_t>(f);
        return (bits == 0x80000000u) | ((bits & 0x7f800000u) == 0x7f800000u);
    };
    return !(odd(v.x) | odd(v.y) | odd(v.z));
}

// Divide(q's inverse applied to v, scale). Most objects are neither turned nor scaled, and then the product
// only adds zeros to a plain v and the division divides it by 1.
Vector3 Unturned(Quaternion q, Vector3 v, Vector3 scale) {
    const bool plain = Plain(v);
    const bool unturned = plain && q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
    const Vector3 turned = unturned ? v : q.Inverse() * v;
    if (scale.x == 1 && scale.y == 1 && scale.z == 1 && (unturned || Plain(turned))) return turned;
    return Divide(turned, scale);
}

void SetSceneOfTree(GameObject& go, Scene* scene, void (*set)(GameObject&, Scene*)) {
    set(go, scene);
    for (auto& child : go.children()) SetSceneOfTree(*child, scene, set);
}
}  // namespace

// localEulerAngles is public and can be written directly, so the kept rotation is compared with
// the angles it came from instead of being reset by a setter.
Quaternion Transform::localRotation() const {
    // Compared bit for bit, so that a -0 or a NaN gives what it gave before.
    if (!rotationKnown_ || !SameBits(rotationOf_, localEulerAngles)) {
        rotationOf_ = localEulerAngles;
        rotation_ = Quaternion::Euler(localEulerAngles);
        rotationKnown_ = true;
    }
    return rotation_;
}

void Transform::SetLocalRotation(Quaternion q) {
    if (!setKnown_ || std::memcmp(&setRotation_, &q, sizeof(Quaternion)) != 0) {
        setRotation_ = q;
        setAngles_ = q.EulerAngles();
        setKnown_ = true;
    }
    // Assigned even when q was the last one set, because the angles may have been written directly
    // since then.
    localEulerAngles = setAngles_;
}

// In line in the walk below: most links pass.
inline void Transform::CheckAgainstParent(uint64_t pass) const {
    const Transform* p = parent();
    const World* above = p ? &p->world_ : nullptr;
    const uint64_t aboveStamp = above ? above->stamp : 0;
    World& w = world_;
    // Marked even if the matrix turns out unchanged, so that later reads in the same pass return
    // at once.
    w.checkedInPass = pass;
    // Compared bit for bit, as the rotation: a -0 or a NaN gives what it gave before.
    // All the tests made at once: they nearly always pass.
    const bool same = (w.parent == p) & (w.parentStamp == aboveStamp) & SameBits(w.position, localPosition) &
                      SameBits(w.angles, localEulerAngles) & SameBits(w.scale, localScale);
    // Stamp 0 means no matrix yet. Without this test a root whose position, angles and scale are
    // all zero would match the fresh record and keep it.
    if (w.stamp != 0 && same) return;
    WorldMatrix(localRotation(), localPosition, localScale, above ? above->m : nullptr, w.m);
    // A new stamp carries the change downwards: if a parent goes from stamp 7 to 12, a child that
    // kept 7 fails its comparison, takes a new stamp itself, and so its own children notice as
    // well.
    w.stamp = ++lastStamp_;
    w.parent = p;
    w.parentStamp = aboveStamp;
    w.position = localPosition;
    w.angles = localEulerAngles;
    w.scale = localScale;
}

const Transform::World& Transform::Checked(uint64_t pass) const {
    // The chain walked without recursion, as most reads find every link unchanged; a chain deeper than
    // the room kept checks the rest above by the same call.
    constexpr int kRoom = 32;
    const Transform* chain[kRoom];
    int links = 0;
    for (const Transform* t = this;;) {
        chain[links++] = t;
        const Transform* p = t->parent();
        // A parent already checked in this pass ends the walk; outside a pass the number is 0 and
        // the walk goes up to the root.
        if (!p || (pass != 0 && p->world_.checkedInPass == pass)) break;
        // For a chain of 40, this call holds the lowest 32 and has the other 8 brought up to date
        // first.
        if (links == kRoom) {
            (void)p->Checked(pass);
            break;
        }
        t = p;
    }
    // Topmost link first, as each one compares and multiplies with its parent's finished matrix.
    for (int i = links - 1; i >= 0; --i) chain[i]->CheckAgainstParent(pass);
    return world_;
}

Quaternion Transform::KeptRotation() const {
    World& w = world_;
    // The matrix has a stamp above 0 once checked, so the initial 0 here counts as out of date.
    // The recursion climbs only as far as the first ancestor whose kept rotation is current.
    if (w.rotationStamp != w.stamp) {
        const Transform* p = parent();
        w.rotation = p ? p->KeptRotation() * localRotation() : localRotation();
        w.rotationStamp = w.stamp;
    }
    return w.rotation;
}

Vector3 Transform::KeptLossyScale() const {
    World& w = world_;
    if (w.scaleStamp != w.stamp) {
        const Transform* p = parent();
        // Scales are multiplied axis by axis and rotations are left out: {2, 1, 1} over {3, 1, 1}
        // gives {6, 1, 1}. Below a turned parent with uneven scale this is only an approximation.
        w.lossyScale = p ? Vector3::Scale(p->KeptLossyScale(), localScale) : localScale;
        w.scaleStamp = w.stamp;
    }
    return w.lossyScale;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetPosition(Vector3 world) {
    // A local position is measured in the parent's space, so this object's own rotation and scale
    // play no part.
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    (void)world();
    return KeptRotation();
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Inverse only
    // negates x, y and z, which is right for unit quaternions.
    SetLocalRotation(parent() ? parent()->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    (void)world();
    return KeptLossyScale();
}

// Undoes the levels from the root down, each in the reverse order of WorldMatrix: offset,
// rotation, scale. For a parent at x = 10 scaled by 2, world x 16 gives (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Unturned(localRotation(), inParent - localPosition, localScale);
}

// Also true for the transform itself, which SetParent relies on to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '" + go->Path() + "' a child of its own descendant");
        return;
    }
    auto* from = OwnerList(go);
    if (!from) {
        Log::Error("Cannot move '" + go->Path() + "': it belongs to no scene yet");
        return;
    }
    // Read before the move, while the old parent still defines them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    auto it = std::find_if(from->begin(), from->end(), [go](auto& p) { return p.get() == go; });
    // The local pointer owns the object while it is in neither list; erase then removes only the
    // emptied slot.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);
    // Taken before the links change, to tell entering a live tree from moving within one.
    bool wasLive = go->IsLive();
    if (newParent) {
        GameObject* p = newParent->gameObject();
        go->parent_ = p;
        p->children_.push_back(std::move(self));
        SetSceneOfTree(*go, p->scene_, [](GameObject& o, Scene* s) { o.scene_ = s; });
    } else {
        go->parent_ = nullptr;
        SceneManager::RootsOf(*go->scene_).push_back(std::move(self));
    }
    ComponentIndex::Changed();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // With a world scale of 6 under a parent of 2 the local scale becomes 3; a parent axis of
        // 0 gives 0.
        localScale = parent() ? Divide(worldScale, parent()->lossyScale()) : worldScale;
    }
    go->RefreshActiveInHierarchy();
    // A move to the roots stays in the same scene, so the earlier answer still holds.
    bool nowLive = newParent ? newParent->gameObject()->IsLive() : wasLive;
    if (nowLive && !wasLive)
        Lifecycle::Attach(*go);
    else if (nowLive)
        Lifecycle::Refresh(*go);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[index]->transform();
}

int Transform::GetSiblingIndex() const {
    auto* list = OwnerList(gameObject());
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = OwnerList(gameObject());
    if (!list) return;
    int from = GetSiblingIndex();
    // The index is the final place, counted after removal: in A B C D, moving A to 2 leaves B C D
    // and inserts before D, giving B C A D.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
    ComponentIndex::Changed();
}

void Transform::SetAsLastSibling() {
    auto* list = OwnerList(gameObject());
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Looks at direct children one name at a time and takes the first match, without going back to try
// a later sibling of the same name. An empty path gives this transform, and "a/" gives the same as
// "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : t->gameObject()->children())
            if (child->name == part) {
                next = child->transform();
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
