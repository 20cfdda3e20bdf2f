#pragma once
// A skeletal rig on an object: the skeleton of content/rigs/<rig>.json and its animation tracks. The rig
// is read on first use; each frame, after Update, an enabled one advances its tracks by the frame's
// delta time times timeScale. When read it shows `skin` (if set) and plays `startingAnimation` (if set)
// on track 0, looping when `loop` is set.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/RigData.h"
#include "engine/anim/Skeleton.h"
#include "engine/object/Behaviour.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    std::string rig;
    std::string skin;
    float timeScale = 1;
    bool loop = false;
    std::string startingAnimation;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("rig", rig);
        v("skin", skin);
        v("timeScale", timeScale);
        v("loop", loop);
        v("startingAnimation", startingAnimation);
    }

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Empty ones while no rig could be read.
    Skeleton& skeleton();
    AnimationState& state();
    const RigData* data();
    // The rig's animation of that name (its duration, its events); null when absent.
    const RigAnimation* FindAnimation(const std::string& name);
    // A bone's position in the scene, through the object's transform.
    std::optional<Vector3> BonePosition(const std::string& bone);

    // The tracks advance by deltaTime * timeScale; the animation system calls it once per frame.
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureLoaded();
    [[gnu::noinline]] void Load();
    std::string Label() const;

    bool attempted_ = false;
    std::string loadedRig_;
    std::shared_ptr<const RigData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
};

}  // namespace engine
