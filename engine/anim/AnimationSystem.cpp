#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RigData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/platform/File.h"
#include "engine/platform/KeptParses.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Called before a change: a step walking the list goes on with the list as it stood.
template <class List>
void KeepAsItStood(List& list) {
    if (!list.walking || list.changes != list.walkedChanges) return;
    list.asItStood.clear();
    for (const auto& h : list.handles) list.asItStood.push_back(h.get());
}

template <class List>
void AddHandle(List& list, const Object& o) {
    if (std::find(list.handles.begin(), list.handles.end(), o.Handle()) != list.handles.end()) return;
    KeepAsItStood(list);
    list.handles.push_back(o.Handle());
    ++list.changes;
}

template <class List>
void RemoveHandle(List& list, const Object& o) {
    auto it = std::find(list.handles.begin(), list.handles.end(), o.Handle());
    if (it == list.handles.end()) return;
    KeepAsItStood(list);
    list.handles.erase(it);
    ++list.changes;
}

template <class T>
auto ParseInto(std::string& error) {
    return [&error](const std::string& t) -> std::shared_ptr<const T> { return T::Parse(t, error); };
}

// Reads a content file through its parser, logging the one reason it fails.
template <class T, class Cache>
std::shared_ptr<const T> LoadCached(Cache& cache, const std::string& path, const std::string& name,
                                    const std::string& kind, const std::string& user) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const T> loaded;
    std::string error;
    if (!File::Exists(path)) {
        error = user + ": " + kind + " \"" + name + "\": no file " + path;
    } else if (auto text = File::ReadAllText(path)) {
        loaded = KeptParses<T>::Of(path, std::move(*text), ParseInto<T>(error));
        if (!loaded) error = user + ": " + kind + " file " + path + ": " + error;
    } else {
        error = user + ": " + kind + " file " + path + ": cannot be read";
    }
    if (!loaded) Log::Error(error);
    // Failures are kept too, so that each bad file is reported once.
    cache[path] = loaded;
    return loaded;
}
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { Step(engine_.GetTime().deltaTime); });
}

AnimationSystem::~AnimationSystem() {
    engine_.RemoveHook(hookId_);
}

std::map<std::string, StateHookType, std::less<>>& AnimationSystem::HookTypes() {
    static std::map<std::string, StateHookType, std::less<>> types;
    return types;
}

const StateHookType* AnimationSystem::FindHookType(std::string_view typeName) {
    auto& types = HookTypes();
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : &it->second;
}

std::string AnimationSystem::ControllerPath(const std::string& name) const {
    return engine_.GetOptions().contentDir + "/animators/" + name + ".json";
}

std::string AnimationSystem::RigPath(const std::string& name) const {
    return engine_.GetOptions().contentDir + "/rigs/" + name + ".json";
}

void AnimationSystem::ParseControllerAhead(const std::string& path) {
    std::string error;
    if (auto text = File::ReadAllText(path))
        KeptParses<AnimatorController>::Of(path, std::move(*text), ParseInto<AnimatorController>(error));
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(const std::string& name,
                                                                          const std::string& user) {
    return LoadCached<AnimatorController>(controllers_, ControllerPath(name), name, "controller", user);
}

std::shared_ptr<const RigData> AnimationSystem::LoadRig(const std::string& name, const std::string& user) {
    return LoadCached<RigData>(rigData_, RigPath(name), name, "rig", user);
}

void AnimationSystem::AddAnimator(Animator& animator) {
    AddHandle(animators_, animator);
}
void AnimationSystem::RemoveAnimator(Animator& animator) {
    RemoveHandle(animators_, animator);
}
void AnimationSystem::AddRig(SkeletonAnimation& rig) {
    AddHandle(rigs_, rig);
}
void AnimationSystem::RemoveRig(SkeletonAnimation& rig) {
    RemoveHandle(rigs_, rig);
}

// A step may enable or disable others: those enabled now wait for the next frame, those disabled now
// are skipped. The list is walked as it stood, its handles as plain pointers, which stay valid through
// the step since objects are destroyed only at the end of the frame; whether one is still listed is
// looked up only once the list has changed.
template <class T>
void AnimationSystem::StepEach(Registered& list, float deltaTime) {
    const uint64_t changes = list.changes;
    const size_t count = list.handles.size();
    list.walking = true;
    list.walkedChanges = changes;
    for (size_t i = 0; i < count; ++i) {
        ObjectHandle* h = list.changes == changes ? list.handles[i].get() : list.asItStood[i];
        if (list.changes != changes &&
            std::none_of(list.handles.begin(), list.handles.end(), [h](const auto& l) { return l.get() == h; }))
            continue;
        auto* c = static_cast<T*>(h->object);
        // isActiveAndEnabled, read in line: most frames find every one as it was.
        if (c && c->enabled() && c->gameObject()->activeInHierarchy()) c->Advance(deltaTime);
    }
    list.walking = false;
}

void AnimationSystem::Step(float deltaTime) {
    StepEach<Animator>(animators_, deltaTime);
    StepEach<SkeletonAnimation>(rigs_, deltaTime);
}

}  // namespace engine
