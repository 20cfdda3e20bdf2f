/*
 * Enters the engine's component types in the type registry under the names that scene files use,
 * some with methods that can be called by name. The names are string literals, independent of the
 * C++ identifiers: renaming a class leaves existing data valid, while changing a string breaks the
 * data that uses it. The last entry goes to the animation system's hooks instead of the registry.
 */
#include "engine/reflect/EngineTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ShowChildren.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    // The member pointer works without a cast as long as SetText has one overload; a second would
    // make it ambiguous and need a cast like the one for CanvasGroup below.
    r.Register<Text>("Text").Method("SetText", &Text::SetText);
    r.Register<Button>("Button");
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    // Switched by animation events: a disabled group lets what is below it show as it is.
    r.Register<CanvasGroup>("CanvasGroup")
        .Method("SetEnabled", static_cast<void (CanvasGroup::*)(bool)>(&CanvasGroup::SetEnabled));
    r.Register<CanvasInput>("CanvasInput");
    r.Register<ClipRect>("ClipRect");
    r.Register<ScreenLabel>("ScreenLabel");
    // Each Method call adds to the type registered at the start of its chain, so a new method
    // belongs before the semicolon of its own type.
    r.Register<Image>("Image")
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetSprite", &Image::SetSprite);
    r.Register<TextMesh>("TextMesh").Method("SetText", &TextMesh::SetText);
    r.Register<Slider>("Slider").Method("SetValue", &Slider::SetValue);
    r.Register<Toggle>("Toggle").Method("SetIsOn", &Toggle::SetIsOn);
    r.Register<ScrollRect>("ScrollRect")
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("ScrollPage", &ScrollRect::ScrollPage);
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<Camera>("Camera");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<BoxCollider2D>("BoxCollider2D");
    // Play is also bound for ParticleSystem and AudioSource below, each time on the entry of its
    // own type.
    r.Register<Animator>("Animator")
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
    r.Register<SkeletonAnimation>("SkeletonAnimation");

    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<MeshFilter>("MeshFilter");
    r.Register<Light>("Light");
    r.Register<ParticleSystem>("ParticleSystem")
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Clear", &ParticleSystem::Clear);
    r.Register<AudioSource>("AudioSource")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    // A hook, not a component: the template argument gives the type and the string the name it is
    // registered under, separate from the names above.
    AnimationSystem::RegisterHook<ShowChildren>("ShowChildren");
}

}  // namespace engine
