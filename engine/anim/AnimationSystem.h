#pragma once
// Steps every enabled Animator and SkeletonAnimation once per frame (FramePhase::AfterUpdate, by the
// frame's delta time), and reads controllers and rigs from the content folder once per engine:
// content/animators/<name>.json and content/rigs/<name>.json. It also holds the state hook types,
// which are process-wide like component types:
//   AnimationSystem::RegisterHook<ReadyStance>("ReadyStance");
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/StateHook.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/Json.h"

namespace engine {

class Animator;
class AnimatorController;
class RigData;
class SkeletonAnimation;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Registering a name again replaces its type for controllers read afterwards.
    template <class T>
    static void RegisterHook(const std::string& typeName);
    static const StateHookType* FindHookType(std::string_view typeName);

    // The controller or rig of that name, read on first use. Null when the file is missing or wrong; the
    // reason is logged once per file, naming the file, the field and `user` (who asked first).
    std::shared_ptr<const AnimatorController> LoadController(const std::string& name,
                                                             const std::string& user);
    std::shared_ptr<const RigData> LoadRig(const std::string& name, const std::string& user);
    std::string ControllerPath(const std::string& name) const;
    // Parses a controller file ahead of its first use, from any thread once the hook types are
    // registered: the load then finds it parsed. A file that fails is left for the load to report.
    static void ParseControllerAhead(const std::string& path);
    std::string RigPath(const std::string& name) const;

    // Called by the components as they are enabled and disabled.
    void AddAnimator(Animator& animator);
    void RemoveAnimator(Animator& animator);
    void AddRig(SkeletonAnimation& rig);
    void RemoveRig(SkeletonAnimation& rig);

    // One step of everything registered; the frame hook calls it with the frame's delta time.
    void Step(float deltaTime);

private:
    static std::map<std::string, StateHookType, std::less<>>& HookTypes();

    Engine& engine_;
    int hookId_ = 0;
    // Handles, not pointers: a component that is gone reads as null instead of dangling. The change
    // count lets a step see whether the list changed under it; the first change made while a step walks
    // the list keeps the list as it stood for the rest of the walk.
    struct Registered {
        std::vector<std::shared_ptr<ObjectHandle>> handles;
        uint64_t changes = 0;
        bool walking = false;
        uint64_t walkedChanges = 0;
        std::vector<ObjectHandle*> asItStood;
    };
    template <class T>
    void StepEach(Registered& list, float deltaTime);
    Registered animators_;
    Registered rigs_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const RigData>, std::less<>> rigData_;
};

template <class T>
void AnimationSystem::RegisterHook(const std::string& typeName) {
    static_assert(std::is_base_of_v<StateHook, T> && std::is_default_constructible_v<T>);
    StateHookType type;
    type.name = typeName;
    type.updates = !std::is_same_v<decltype(&T::OnStateUpdate), void (StateHook::*)(Animator&)>;
    type.create = [] { return std::unique_ptr<StateHook>(new T()); };
    type.readFields = [](StateHook& hook, const nlohmann::json& fields, JsonReadContext& ctx,
                         const std::string& prefix) {
        ReadJsonFields(fields, static_cast<T&>(hook), ctx, prefix);
    };
    type.clone = [](const StateHook& source) {
        auto copy = std::make_unique<T>();
        CopyReflected(*copy, static_cast<const T&>(source));
        return std::unique_ptr<StateHook>(std::move(copy));
    };
    HookTypes()[typeName] = std::move(type);
}

}  // namespace engine
