#pragma once
#include <cstdint>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace engine {

// Place of an object in its parent's space, and the way to its parent and children.
// The rotation is kept as Euler degrees, as it is authored.
class Transform final : public Component {
public:
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();

    template <class V>
    void Reflect(V& v) {
        v("position", localPosition);
        v("rotation", localEulerAngles);
        v("scale", localScale);
    }

    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion q);

    Vector3 position() const {
        const World& w = world();
        return {w.m[0][3], w.m[1][3], w.m[2][3]};
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const {
        const World& w = world();
        auto row = [&](int r) { return w.m[r][0] * local.x + w.m[r][1] * local.y + w.m[r][2] * local.z + w.m[r][3]; };
        return {row(0), row(1), row(2)};
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    Transform* parent() const;
    // Keeps the world position when asked, else the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    // While one lives, no transform may change: a pass that only reads where things are (reading the
    // screen, casting the pointer into the UI) has each matrix checked against its local values once
    // instead of at every read, which walks up to the root. Passes may nest.
    class ReadOnlyPass {
    public:
        ReadOnlyPass() {
            if (depth_++ == 0) current_ = ++last_;
        }
        ~ReadOnlyPass() {
            if (--depth_ == 0) current_ = 0;
        }
        ReadOnlyPass(const ReadOnlyPass&) = delete;
        ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;
        // A number for the pass under way, never the same twice; 0 outside one.
        static uint64_t Current() { return current_; }

    private:
        friend class Transform;
        static inline int depth_ = 0;
        static inline uint64_t last_ = 0;
        static inline uint64_t current_ = 0;  // the pass under way; 0 outside one
    };
    // Changes whenever the object-to-world matrix does (local values, parent or an ancestor moved):
    // lets a caller skip work that depends only on where the object is.
    uint64_t worldStamp() const { return world().stamp; }

private:
    // The object-to-world matrix (3 rows of 4), kept until this transform's local values, its parent or an
    // ancestor's world matrix change: points are read far more often than objects move. The stamp is unique
    // to each matrix worked out, so a child sees its parent's change by the stamp it kept. The world
    // rotation and scale depend on the same values, so they are kept for the stamp they were worked out at.
    struct World {
        float m[3][4] = {};
        uint64_t stamp = 0;
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        Vector3 position, angles, scale;
        uint64_t checkedInPass = 0;  // the read-only pass that last checked it; 0 for none
        uint64_t rotationStamp = 0, scaleStamp = 0;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    const World& world() const {
        const uint64_t pass = ReadOnlyPass::current_;
        if (pass != 0 && world_.checkedInPass == pass) return world_;
        return Checked(pass);
    }
    // Brings the matrices from the root (or the nearest one checked in the pass) down to this one up to
    // date, parents first.
    const World& Checked(uint64_t pass) const;
    // Of this transform's own values, its parent's matrix being up to date.
    void CheckAgainstParent(uint64_t pass) const;
    // With every matrix from this one up to the root up to date.
    Quaternion KeptRotation() const;
    Vector3 KeptLossyScale() const;
    mutable World world_;
    static inline uint64_t lastStamp_ = 0;

    // The last angles turned into a rotation: positions are read far more often than angles change.
    mutable Vector3 rotationOf_;
    mutable Quaternion rotation_;
    mutable bool rotationKnown_ = false;
    // The last rotation set and its angles: a driven transform is set to the same rotation every frame.
    Quaternion setRotation_;
    Vector3 setAngles_;
    bool setKnown_ = false;
};

}  // namespace engine
