/*
 * Loads the rig lazily: the accessors, Awake and Advance go through EnsureLoaded, which rebuilds
 * the skeleton and tracks when the rig name has changed. Enabling registers the component with the
 * AnimationSystem, which then drives Advance, and disabling takes it out again.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() : skeleton_(std::make_unique<Skeleton>()) {}
SkeletonAnimation::~SkeletonAnimation() = default;

std::string SkeletonAnimation::Label() const {
    return "SkeletonAnimation on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'";
}

// Asked on every step: the loading itself is out of line.
[[gnu::always_inline]] inline void SkeletonAnimation::EnsureLoaded() {
    // The flag makes the first call load even when rig is empty and equal to loadedRig_. A failed
    // load is not tried again until the name changes.
    if (!attempted_ || loadedRig_ != rig) Load();
}

void SkeletonAnimation::Load() {
    attempted_ = true;
    loadedRig_ = rig;
    data_.reset();
    Engine* engine = Engine::TryCurrent();
    if (!rig.empty() && engine) data_ = engine->GetSystem<AnimationSystem>().LoadRig(rig, Label());
    const std::string label = Label() + " (rig '" + rig + "')";
    // Built even when no data was read, so skeleton() has an object to return. The old skeleton is
    // destroyed here, so references and bone or slot pointers taken before a rig change must be
    // fetched again.
    skeleton_ = std::make_unique<Skeleton>(data_, label);
    state_.Reset(data_, label);
    if (!data_) return;
    if (!skin.empty()) skeleton_->SetSkin(skin);
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, loop);
}

Skeleton& SkeletonAnimation::skeleton() {
    EnsureLoaded();
    return *skeleton_;
}

AnimationState& SkeletonAnimation::state() {
    EnsureLoaded();
    return state_;
}

const RigData* SkeletonAnimation::data() {
    EnsureLoaded();
    return data_.get();
}

const RigAnimation* SkeletonAnimation::FindAnimation(const std::string& name) {
    EnsureLoaded();
    return data_ ? data_->FindAnimation(name) : nullptr;
}

std::optional<Vector3> SkeletonAnimation::BonePosition(const std::string& bone) {
    // Going through skeleton() loads the rig first if needed; an unknown bone or an unread rig
    // gives no position.
    const Skeleton::Bone* b = skeleton().FindBone(bone);
    if (!b) return std::nullopt;
    return transform()->TransformPoint(b->WorldPosition());
}

void SkeletonAnimation::Advance(float deltaTime) {
    EnsureLoaded();
    state_.Update(deltaTime * timeScale);
}

void SkeletonAnimation::Awake() {
    EnsureLoaded();
}

void SkeletonAnimation::OnEnable() {
    Engine::Current().GetSystem<AnimationSystem>().AddRig(*this);
}

void SkeletonAnimation::OnDisable() {
    // Leaves quietly when there is no current engine or no animation system, and looks the system
    // up with FindSystem because there is nothing to remove if it is absent.
    if (Engine* engine = Engine::TryCurrent())
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->RemoveRig(*this);
}

}  // namespace engine
