/*
 * Drives one hero model: the prop it holds, the animator state it plays, and the sounds and lights
 * that go with them. SetReadyStance looks a stance up in a table and follows its row;
 * SetKorvanPose handles full-body poses through a switch and a naming rule. The gun displays run
 * as coroutines, two of which wait for a flag that an animator state hook sets. Update registers
 * the model if Awake could not, carries out a postponed release of the encounter's wait and reads
 * the developer keys.
 */
#include "game/presentation/ModelAnimationController.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/core/DebugManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ChargedEffectsManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/presentation/RotateMK1Needle.h"

namespace game {

namespace {

using Prop = ModelAnimationController::Prop;
using PropField = Prop ModelAnimationController::*;
using ReadySound = void (AudioManager::*)();

// NewOnly speaks a clip only when it differs from the last one remembered for that weapon, so
// readying the weapon again with the same clip stays silent.
enum class Voice { None, Always, NewOnly };

// What a ready stance shows, plays and says.
struct StanceRow {
    KorvanReadyStance stance;
    // A pointer to member lets one static table serve every model; this->* applies it to the model
    // at hand.
    PropField prop;  // null: no prop
    const char* state;
    ReadySound sound;  // null: no sound
    Voice voice;
    // Must be set in each NewOnly row, as SetReadyStance uses it there without a null check.
    std::string ModelAnimationController::*previousClip;  // the memory of a NewOnly voice
};

using M = ModelAnimationController;
using A = AudioManager;
using S = KorvanReadyStance;

// One row per stance, since FindStance returns the first match. Stances may share a prop, as
// HandGun and HandGunIntimidate share mk2Pellator, or a sound: Kick borrows that of the fists and
// AmourPack that of the health pack.
const StanceRow kStances[] = {
    {S::Fists, nullptr, "Korvan_PunchReady", &A::PlayKorvanFistsReady, Voice::None, nullptr},
    {S::Nightstick, &M::nightstick, "Korvan_NightstickReady", &A::PlayKorvanNightstickReady, Voice::None,
     nullptr},
    {S::BootKnife, &M::bootKnife, "Korvan_KnifeReady", &A::PlayKorvanKnifeReady, Voice::Always, nullptr},
    {S::Arrest, &M::handcuffs, "Korvan_ArrestReady", &A::PlayKorvanHandcuffsReady, Voice::Always, nullptr},
    {S::HandGun, &M::mk2Pellator, "Korvan_PellatorMk2Ready", &A::PlayKorvanPellatorMk2Ready, Voice::NewOnly,
     &M::previousHandgunClip},
    {S::Throwing, nullptr, "Korvan_ThrowReady", nullptr, Voice::None, nullptr},
    {S::Shotgun, &M::shotgun, "Korvan_ShotgunReady", &A::PlayKorvanShotgunReady, Voice::NewOnly,
     &M::previousWidowmakerClip},
    {S::Pikeron, &M::pikeron, "Korvan_PikeronReady", &A::PlayKorvanSniperReady, Voice::NewOnly,
     &M::previousPikeronClip},
    {S::SnubGun, &M::snubGun, "Korvan_SnubGunReady", &A::PlayKorvanSnubGunReady, Voice::NewOnly,
     &M::previousSnubbgunClip},
    {S::HealthPack, &M::medPack, "Korvan_HealthPackReady", &A::PlayKorvanHealthPackReady, Voice::None,
     nullptr},
    {S::Polygraph, &M::polygraph, "Korvan_PolygraphIn", &A::PlayKorvanPolygraphReady, Voice::None, nullptr},
    {S::Kick, nullptr, "Korvan_KickReady", &A::PlayKorvanFistsReady, Voice::None, nullptr},
    {S::FistIntimidate, nullptr, "Korvan_IntimidateFistIn", &A::PlayKorvanFistIntimidationReady, Voice::None,
     nullptr},
    {S::HandGunIntimidate, &M::mk2Pellator, "Korvan_IntimidateHandGunIn",
     &A::PlayKorvanPellatorMk2IntimidationReady, Voice::None, nullptr},
    {S::NightstickIntimidate, &M::nightstick, "Korvan_IntimidateNightstickIn",
     &A::PlayKorvanNightstickIntimidationReady, Voice::None, nullptr},
    {S::EmpGrenade, &M::empGrenade, "EMP_Grenade_Ready", &A::PlayKorvanEMPGrenadeReady, Voice::None, nullptr},
    {S::FlashBangGrenade, &M::flashBangGrenade, "FlashBang_Grenade_Ready",
     &A::PlayKorvanFlashBangGrenadeReady, Voice::Always, nullptr},
    {S::PlasmaGrenade, &M::plasmaGrenade, "Plasma_Grenade_Ready", &A::PlayKorvanPlasmaGrenadeReady,
     Voice::None, nullptr},
    {S::FragGrenade, &M::fragGrenade, "Frag_Grenade_Ready", &A::PlayKorvanFragGrenadeReady, Voice::Always,
     nullptr},
    {S::ConcussionGrenade, &M::concussionGrenade, "Concussion_Grenade_Ready",
     &A::PlayKorvanConcussionGrenadeReady, Voice::Always, nullptr},
    {S::SmokeGrenade, &M::smokeGrenade, "Smoke_Grenade_Ready", &A::PlayKorvanSmokeGrenadeReady, Voice::None,
     nullptr},
    {S::ChokeGas, &M::chokeGrenade, "Choke_Grenade_Ready", &A::PlayKorvanChokeGrenadeReady, Voice::Always,
     nullptr},
    {S::PellatorMk1Intimidate, &M::mk1Pellator, "Korvan_IntimidatePellatorMk1HandGunIn",
     &A::PlayKorvanPellatorMk1IntimidationReady, Voice::None, nullptr},
    {S::AmourPack, &M::armourPack, "Korvan_ArmourPackReady", &A::PlayKorvanHealthPackReady, Voice::None,
     nullptr},
    {S::MK1, &M::mk1Pellator, "Korvan_PellatorMk1Ready", &A::PlayKorvanPellatorMk1Ready, Voice::NewOnly,
     &M::previousMk1Clip},
};

// Null for a stance without a row; SetReadyStance then stops after its resets, with no prop, state
// or sound.
const StanceRow* FindStance(KorvanReadyStance stance) {
    for (const StanceRow& row : kStances)
        if (row.stance == stance) return &row;
    return nullptr;
}

// Every prop but the armour pack, in declaration order: the set TurnOffAllEquipment hides.
constexpr std::array<PropField, 17> kEquipment = {
    &M::nightstick,   &M::bootKnife,        &M::shotgun,       &M::mk2Pellator,       &M::snubGun,
    &M::pikeron,      &M::medPack,          &M::polygraph,     &M::handcuffs,         &M::mk1Pellator,
    &M::empGrenade,   &M::flashBangGrenade, &M::plasmaGrenade, &M::concussionGrenade, &M::fragGrenade,
    &M::smokeGrenade, &M::chokeGrenade,
};

// A prop that is not set is skipped, so a model may carry just some of them.
void Show(const Prop& prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

// The prop a full-body pose holds; null for the bare-handed poses.
PropField PoseProp(KorvanPoses pose) {
    using P = KorvanPoses;
    switch (pose) {
        case P::NightstickBash:
        case P::NightstickDoAsYoureTold:
        case P::NightstickReady:
        case P::OutOfTheWayCreep:
        case P::NightstickReady_B:
        case P::NightstickSmash_B:
        case P::NightstickDoAsYoureTold_B:
            return &M::nightstick;
        case P::SDDismount:
        case P::SDRidingReload:
        case P::PTMk2GunReady:
        case P::PTMk2DontMoveCreep:
        case P::RunAndGun:
        case P::PTMk2WhosNext:
        case P::PTMk2YourMoveCreep:
        case P::RunningShot_A:
        case P::SDUnderSiege:
        case P::PTMk2PointingGun:
        case P::PTMk2MultiShotPose:
            return &M::mk2Pellator;
        case P::PTMk1KneelingShot:
        case P::PTMk1PointingGun:
        case P::PTMk1YourMoveCreep:
        case P::PTMk1MultiShotPose:
            return &M::mk1Pellator;
        case P::LetsAvIt:
        case P::KnifeSlash_B:
        case P::KnifeStab:
        case P::KnifeThrow:
            return &M::bootKnife;
        case P::ArbitratorHolding:
        case P::ShotgunMelee:
            return &M::shotgun;
        case P::PikeronShoot:
            return &M::pikeron;
        case P::Arrest_B:
            return &M::handcuffs;
        case P::SnubHeavyShot:
        case P::SnubMutipleShot:
        case P::SnubShot:
            return &M::snubGun;
        case P::GrenadeConcussionThrow:
            return &M::concussionGrenade;
        case P::GrenadeEMPThrow:
            return &M::empGrenade;
        case P::GrenadeFlashBangThrow:
            return &M::flashBangGrenade;
        case P::GrenadeFragThrow:
            return &M::fragGrenade;
        case P::GrenadePlasmaThrow:
            return &M::plasmaGrenade;
        case P::GrenadeSmokeThrow:
            return &M::smokeGrenade;
        // This pose holds the same prop as the ChokeGas stance.
        case P::GrenadeStumThrow:
            return &M::chokeGrenade;
        default:
            return nullptr;
    }
}

// The developer keys: a key (or its keypad twin), held or pressed, and what it shows and plays.
struct DeveloperKey {
    const char* key;
    // Null for the letter keys, which have no twin; Pressed treats a null key as not pressed.
    const char* keypad;
    // True makes the row act in every frame the key is down, false only in the frame it goes down.
    bool held;
    PropField prop;
    const char* state;
};

const DeveloperKey kReadyKeys[] = {
    {"1", "keypad1", false, nullptr, "Korvan_PunchReady"},
    {"2", "keypad2", false, nullptr, "Korvan_KickFront"},
    {"3", "keypad3", false, nullptr, "Korvan_KickSide"},
    {"4", "keypad4", false, &M::nightstick, "Korvan_NightstickReady"},
    {"5", "keypad5", false, &M::bootKnife, "Korvan_KnifeReady"},
    {"6", "keypad6", false, &M::handcuffs, "Korvan_ArrestReady"},
    {"7", "keypad7", false, &M::mk2Pellator, "Korvan_PellatorMk2Ready"},
    {"8", "keypad8", false, &M::empGrenade, "EMP_Grenade_Ready"},
    {"9", "keypad9", false, &M::shotgun, "Korvan_ShotgunReady"},
    {"0", "keypad0", false, &M::pikeron, "Korvan_PikeronReady"},
    {"q", nullptr, false, &M::snubGun, "Korvan_SnubGunReady"},
    {"w", nullptr, false, &M::medPack, "Korvan_HealthPackReady"},
    {"e", nullptr, false, &M::polygraph, "Korvan_PolygraphIn"},
    {"r", nullptr, false, nullptr, "Korvan_IntimidateFistIn"},
    {"t", nullptr, false, &M::nightstick, "Korvan_IntimidateNightstickIn"},
    {"y", nullptr, false, &M::mk1Pellator, "Korvan_IntimidatePellatorMk1HandGunIn"},
    {"u", nullptr, false, &M::mk2Pellator, "Korvan_IntimidateHandGunIn"},
    {"i", nullptr, false, &M::mk1Pellator, "Korvan_PellatorMk1Ready"},
    {"o", nullptr, true, &M::flashBangGrenade, "FlashBang_Grenade_Ready"},
    {"p", nullptr, true, &M::plasmaGrenade, "Plasma_Grenade_Ready"},
    {"a", nullptr, true, &M::concussionGrenade, "Concussion_Grenade_Ready"},
    {"s", nullptr, true, &M::fragGrenade, "Frag_Grenade_Ready"},
    {"d", nullptr, true, &M::smokeGrenade, "Smoke_Grenade_Ready"},
    {"f", nullptr, true, &M::chokeGrenade, "Choke_Grenade_Ready"},
};

struct AnimKey {
    const char* key;
    bool held;
    ModelAnimationState state;
    const char* log;
};

// These rows only change the animator's integer parameter and play no state themselves; what
// follows from the number is up to the animator controller.
const AnimKey kAnimKeys[] = {
    {"z", false, ModelAnimationState::Anim1, "<color=yellow>Normal anim selected</color>"},
    {"x", false, ModelAnimationState::Anim2, "<color=yellow>Heavy anim selected</color>"},
    {"c", false, ModelAnimationState::Anim3, "<color=yellow>Multi anim 1 selected</color>"},
    {"v", false, ModelAnimationState::Anim4, "<color=yellow>Multi anim 2 selected</color>"},
    {"b", false, ModelAnimationState::Anim5, "<color=yellow>Multi anim 3 selected</color>"},
    {"n", true, ModelAnimationState::Anim6, "<color=yellow>Multi anim 4 selected</color>"},
};

bool Pressed(const char* key, bool held) {
    return key && (held ? engine::Input::GetKey(key) : engine::Input::GetKeyDown(key));
}

// The highest pose number accepted: SetKorvanPose plays nothing above it, and the g key wraps from
// it to 0.
constexpr int kLastPose = 52;
constexpr float kRifleNearClip = 0.3f;
constexpr float kDeveloperRifleNearClip = 0.1f;

}  // namespace

void ModelAnimationController::Awake() {
    // An animator that is already assigned is kept; otherwise the one on this object is used.
    if (!korvanAnimator) korvanAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    Register();
}

// A model loaded before the hero's manager joins it as soon as the manager is there, so that its props
// are still hidden and its ready stances still end the encounter's wait.
void ModelAnimationController::Register() {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (!hero) return;
    // Set only once a manager was found, so Update keeps trying until then and the model joins the
    // list a single time.
    registered_ = true;
    engine::Ref<ModelAnimationController> self(this);
    hero->modelAnimationControllers.push_back(self);
    if (isFpsKorvan) hero->fpsKorvanAnimController = self;
    if (isViewedKorvan) hero->viewedKorvanAnimController = self;
}

void ModelAnimationController::Update() {
    if (!registered_) Register();
    // Acting on the flag here and not inside SetReadyStance means the release still works when the
    // caller sets the encounter's wait just after that call returns.
    if (releaseReadyWait_) {
        releaseReadyWait_ = false;
        if (EncounterManager* manager = EncounterManager::Instance())
            manager->waitingOnKorvanToBeReady = false;
    }
    DeveloperKeys();
}

engine::Animator* ModelAnimationController::Animator() const {
    return korvanAnimator.TryGet();
}

void ModelAnimationController::SetAnimationState(ModelAnimationState state) {
    if (engine::Animator* animator = Animator())
        animator->SetInteger(korvanAnimatorStateString, static_cast<int>(state));
}

// The state is looked up before Play, so an unknown name or an absent animator or controller gives
// false, which SetReadyStance relies on to end the encounter's wait. A failing name is logged
// once, because insert reports whether it was new to the set.
bool ModelAnimationController::PlayState(const std::string& state) {
    engine::Animator* animator = Animator();
    const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    if (!controller || controller->FindState(state) < 0) {
        if (reportedStates_.insert(state).second)
            engine::Log::Warning("ModelAnimationController on '" + gameObject()->name +
                                 "': no animator state '" + state + "' to play");
        return false;
    }
    animator->Play(state);
    return true;
}

// Clips A, A, B, A lead to three plays: the second A is skipped, but the last one is spoken
// because only the latest clip is remembered. The clip is recorded even when no audio manager is
// there to play it.
void ModelAnimationController::SayIfNew(const std::string& clip, std::string& previous) {
    if (clip == previous) return;
    previous = clip;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanVO(clip);
}

void ModelAnimationController::SetNearClipPlane(float distance) const {
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    if (camera && camera->perspectiveCamera) camera->perspectiveCamera->nearClipPlane = distance;
}

// The resets at the top happen for any stance, even one without a row. Then come the row's prop,
// state, sound and voice, and last the charged effect or gun display of the stance. Nothing here
// hides a prop shown earlier; that is left to the TurnOff methods.
void ModelAnimationController::SetReadyStance(KorvanReadyStance stance, EffectType effectType,
                                              AreaOfEffect /*areaOfEffect*/,
                                              WeaponSelectionState weaponSelectionState, MovePtr move) {
    // Undoes the turn towards a thrown weapon's target.
    if (isFpsKorvan) transform()->localEulerAngles = {0, 0, 0};
    // Cleared before the new state plays, so that a display routine started below waits for this
    // ready animation's hook and not for a mark left by an earlier one.
    readyForLightChanges = false;
    readyForNeedleChanges = false;
    SetAnimationState(ModelAnimationState::Ready);
    const StanceRow* row = FindStance(stance);
    if (!row) return;

    if (row->prop) Show(this->*(row->prop), true);
    if (stance == KorvanReadyStance::Throwing)
        DebugLog("Shouldn't be set to Throwing, set to specific grenade type");
    // Only the first-person model's ready animation ends the encounter's wait; one it cannot play
    // would keep the encounter waiting for ever.
    if (!PlayState(row->state) && isFpsKorvan) releaseReadyWait_ = true;
    if (stance == KorvanReadyStance::Pikeron) SetNearClipPlane(kRifleNearClip);
    AudioManager* audio = AudioManager::Instance();
    if (audio && row->sound) (audio->*(row->sound))();
    // Without a move the clip is empty; an Always voice still passes it on, and a NewOnly voice
    // compares it with the remembered one.
    const std::string clip = move ? move->korvanVOClip : std::string();
    if (row->voice == Voice::Always && audio) audio->PlayKorvanVO(clip);
    if (row->voice == Voice::NewOnly) SayIfNew(clip, this->*(row->previousClip));

    // A glow needs the stance and the effect to fit: ChargedBash lights up with Nightstick but
    // does nothing here with Fists.
    ChargedEffectsManager* glows = ChargedEffectsManager::Instance();
    switch (stance) {
        case KorvanReadyStance::Fists:
            if (glows && effectType == EffectType::FistOfKorvan) glows->FistOfKorvan();
            if (glows && effectType == EffectType::TaserFist) glows->TaserFist();
            break;
        case KorvanReadyStance::Nightstick:
            if (glows && effectType == EffectType::ChargedBash) glows->ChargedBash();
            break;
        case KorvanReadyStance::HandGun:
            SetStradonMk2Lights(weaponSelectionState);
            break;
        case KorvanReadyStance::Shotgun:
            SetArbitratorLights(weaponSelectionState);
            break;
        case KorvanReadyStance::MK1:
            SetStradonMk1Needle(weaponSelectionState);
            break;
        default:
            break;
    }
}

// Builds the animator's state name from the enum name, moving a final _A or _B behind "Pose".
// RunningShot_A has 13 characters, so the first 11 and "Pose" are followed by "_A", giving
// RunningShotPose_A; KnifeStab simply becomes KnifeStabPose.
std::string ModelAnimationController::PoseStateName(KorvanPoses pose) {
    switch (pose) {
        case KorvanPoses::None:
            return "Korvan_Idle";
        // This and the next two states are spelt unlike their enumerators, so the general rule
        // would miss them: it would make PTMk1MultiShotPosePose out of PTMk1MultiShotPose.
        case KorvanPoses::SnubMutipleShot:
            return "SnubMultipleShotPose";
        case KorvanPoses::PTMk1MultiShotPose:
            return "PTMK1MultiShotPose";
        case KorvanPoses::PTMk2MultiShotPose:
            return "PTMK2MultiShotPose";
        default:
            break;
    }
    std::string name = engine::EnumName(pose);
    const size_t n = name.size();
    // The length test comes first because n is unsigned: for a one-letter name n - 2 would wrap
    // round to a huge index.
    if (n > 2 && name[n - 2] == '_' && (name[n - 1] == 'A' || name[n - 1] == 'B'))
        return name.substr(0, n - 2) + "Pose" + name.substr(n - 2);
    return name + "Pose";
}

// Only the viewed model takes poses. The equipment is hidden before the range check, so a number
// below 0 or above 52 still clears the props but leaves the animation as it was.
void ModelAnimationController::SetKorvanPose(KorvanPoses korvanPose) {
    if (!isViewedKorvan) return;
    TurnOffAllEquipment();
    const int value = static_cast<int>(korvanPose);
    if (value < 0 || value > kLastPose) return;
    if (PropField prop = PoseProp(korvanPose)) Show(this->*prop, true);
    PlayState(PoseStateName(korvanPose));
}

// ---- The weapons' shot-setting displays ----------------------------------------------------------

namespace {

constexpr float kLightDelay = 0.025f;         // seconds per light
constexpr float kArbitratorLightWait = 0.8f;  // the shotgun's display waits for no hook
constexpr int kLastLightSetting = 4;          // FifthSetting: five lights
constexpr int kLastNeedleSetting = 5;         // SixthSetting: the sixth marker

// An index beyond the list or an unset light is skipped, so a model with fewer lights than the
// setting asks for shows those it has.
void ShowLight(const std::vector<engine::Ref<engine::GameObject>>& lights, int i, bool show) {
    if (i >= 0 && i < static_cast<int>(lights.size()) && lights[static_cast<size_t>(i)])
        lights[static_cast<size_t>(i)]->SetActive(show);
}

void PlayCharge(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

// The current setting takes the new one, whatever it is; false when there is nothing to show.
bool TakeSetting(WeaponSelectionState& current, WeaponSelectionState selection, bool fps) {
    if (!fps || selection == current) return false;
    // Stored before the caller checks the range, so a setting without a display also counts, and
    // going back from it to the earlier one runs the display again.
    current = selection;
    return true;
}

}  // namespace

void ModelAnimationController::SetStradonMk2Lights(WeaponSelectionState selection) {
    if (!TakeSetting(currentShotSelection, selection, isFpsKorvan)) return;
    const int setting = static_cast<int>(selection);
    // Settings count from 0 and lights from 1: setting 0 lights one and setting 4 lights five.
    // Other values start no routine.
    if (setting >= 0 && setting <= kLastLightSetting)
        StartCoroutine(PellatorMk2LightRoutine(setting + 1, kLightDelay));
}

void ModelAnimationController::SetArbitratorLights(WeaponSelectionState selection) {
    if (!TakeSetting(arbitratorCurrentShotSelection, selection, isFpsKorvan)) return;
    const int setting = static_cast<int>(selection);
    if (setting >= 0 && setting <= kLastLightSetting)
        StartCoroutine(ArbitratorLightRoutine(setting + 1, kLightDelay));
}

void ModelAnimationController::SetStradonMk1Needle(WeaponSelectionState selection) {
    if (!TakeSetting(currentMk1ShotSelection, selection, isFpsKorvan)) return;
    const int setting = static_cast<int>(selection);
    // The needle has one step more than the lights: setting 0 passes 1 and setting 5 passes 6.
    if (setting >= 0 && setting <= kLastNeedleSetting) StartCoroutine(PellatorMK1NeedleRoutine(setting + 1));
}

// Once the hook's flag is set, the lights go out from the last down to the second and then come on
// from the first. With five lights and a count of 3, lights 4, 3, 2, 1 go out and 0, 1, 2 come on:
// seven steps of 0.025 s, about 0.175 s plus frame rounding.
engine::Routine ModelAnimationController::PellatorMk2LightRoutine(int lightCount, float delay) {
    while (!readyForLightChanges) co_await engine::EndOfFrame{};
    // The size becomes an int before 1 is taken away, so an empty list starts at -1 and skips the
    // loop, where size_t would wrap round. Stopping at 1 leaves the first light as it is.
    for (int i = static_cast<int>(mk2PellatorLights.size()) - 1; i >= 1; --i) {
        ShowLight(mk2PellatorLights, i, false);
        co_await engine::WaitForSeconds{delay};
    }
    PlayCharge(&AudioManager::PlayGunChargeLoop);
    for (int i = 0; i < lightCount; ++i) {
        ShowLight(mk2PellatorLights, i, true);
        co_await engine::WaitForSeconds{delay};
    }
    PlayCharge(&AudioManager::PlayGunChargeEnd);
    // Uses up the hook's mark, so that the next change waits for a new one.
    readyForLightChanges = false;
}

// Starts after a fixed 0.8 s and then works like the Mk2 routine, on both sides in step. The left
// list's length decides how many are switched off; ShowLight skips an index the right list lacks.
engine::Routine ModelAnimationController::ArbitratorLightRoutine(int lightCount, float delay) {
    co_await engine::WaitForSeconds{kArbitratorLightWait};
    for (int i = static_cast<int>(arbitratorLightsLeft.size()) - 1; i >= 1; --i) {
        ShowLight(arbitratorLightsLeft, i, false);
        ShowLight(arbitratorLightsRight, i, false);
        co_await engine::WaitForSeconds{delay};
    }
    PlayCharge(&AudioManager::PlayGunChargeLoop);
    for (int i = 0; i < lightCount; ++i) {
        ShowLight(arbitratorLightsLeft, i, true);
        ShowLight(arbitratorLightsRight, i, true);
        co_await engine::WaitForSeconds{delay};
    }
    PlayCharge(&AudioManager::PlayGunChargeEnd);
    readyForLightChanges = false;
}

// Checks once per frame for the mark set by the needle hook. The mark is not cleared here; the
// next SetReadyStance does that.
engine::Routine ModelAnimationController::PellatorMK1NeedleRoutine(int needleIndex) {
    while (!readyForNeedleChanges) co_await engine::EndOfFrame{};
    PlayCharge(&AudioManager::PlayGunChargeLoop);
    if (RotateMK1Needle* needle = RotateMK1Needle::Instance()) needle->PellatorMK1NeedleRotation(needleIndex);
    PlayCharge(&AudioManager::PlayGunChargeEnd);
}

// Called by the KorvanWeaponReadyForLightChanges hook; a waiting PellatorMk2LightRoutine goes on
// at its next end-of-frame check.
void ModelAnimationController::SetReadyForLightChanges() {
    readyForLightChanges = true;
}

void ModelAnimationController::SetReadyForNeedleChanges() {
    readyForNeedleChanges = true;
}

// The single hides from here on act on this model alone and do nothing for a prop it lacks, so the
// same call suits any model.
void ModelAnimationController::TurnOffNightStick() {
    Show(nightstick, false);
}
void ModelAnimationController::TurnOffBootKnife() {
    Show(bootKnife, false);
}
void ModelAnimationController::TurnOffShotgun() {
    Show(shotgun, false);
}
void ModelAnimationController::TurnOffMk2Pellator() {
    Show(mk2Pellator, false);
}
void ModelAnimationController::TurnOffMk1Pellator() {
    Show(mk1Pellator, false);
}
void ModelAnimationController::TurnOffSnubGun() {
    Show(snubGun, false);
}
void ModelAnimationController::TurnOffPikeron() {
    Show(pikeron, false);
}
void ModelAnimationController::TurnOffMedPack() {
    Show(medPack, false);
}
// The armour pack is not in kEquipment, so hiding all equipment leaves it shown and this call is
// needed to hide it.
void ModelAnimationController::TurnOffArmourPack() {
    Show(armourPack, false);
}
void ModelAnimationController::TurnOffPolygraph() {
    Show(polygraph, false);
}
void ModelAnimationController::TurnOffHandcuffs() {
    Show(handcuffs, false);
}
void ModelAnimationController::TurnOffEMPGrenade() {
    Show(empGrenade, false);
}
void ModelAnimationController::TurnOffFlashBangGrenade() {
    Show(flashBangGrenade, false);
}
void ModelAnimationController::TurnOffPlasmaGrenade() {
    Show(plasmaGrenade, false);
}
void ModelAnimationController::TurnOffConcussionGrenade() {
    Show(concussionGrenade, false);
}
void ModelAnimationController::TurnOffFragGrenade() {
    Show(fragGrenade, false);
}
void ModelAnimationController::TurnOffSmokeGrenade() {
    Show(smokeGrenade, false);
}
void ModelAnimationController::TurnOffChokeGrenade() {
    Show(chokeGrenade, false);
}

// Covers the same seven grenades that kEquipment lists, so a new grenade has to be added in both
// places.
void ModelAnimationController::TurnOffAllGrenades() {
    TurnOffEMPGrenade();
    TurnOffFlashBangGrenade();
    TurnOffPlasmaGrenade();
    TurnOffConcussionGrenade();
    TurnOffFragGrenade();
    TurnOffSmokeGrenade();
    TurnOffChokeGrenade();
}

void ModelAnimationController::TurnOffAllEquipment() {
    for (PropField prop : kEquipment) Show(this->*prop, false);
    // The glows belong to a shared manager and not to this model, so clearing the equipment of any
    // one model ends them.
    if (ChargedEffectsManager* glows = ChargedEffectsManager::Instance()) glows->DisableChargedEffects();
}

// Plays the same idle state as the pose None but skips SetKorvanPose's test for the viewed model,
// so it works on any model.
void ModelAnimationController::ResetKorvanPose() {
    TurnOffAllEquipment();
    PlayState("Korvan_Idle");
}

void ModelAnimationController::PlaySideKick() {
    PlayState("Korvan_KickSide");
}

void ModelAnimationController::PlayFrontKick() {
    PlayState("Korvan_KickFront");
}

void ModelAnimationController::DeveloperKeys() {
    for (const DeveloperKey& k : kReadyKeys) {
        if (!Pressed(k.key, k.held) && !Pressed(k.keypad, k.held)) continue;
        if (k.prop) Show(this->*(k.prop), true);
        // The developer key sets 0.1 where the real stance sets 0.3, so things closer to the
        // camera are still drawn.
        if (k.prop == &M::pikeron) SetNearClipPlane(kDeveloperRifleNearClip);
        SetAnimationState(ModelAnimationState::Ready);
        PlayState(k.state);
        // The first matching row wins and ends the frame's key handling: with 1 and 4 pressed
        // together only the punch plays, and neither g nor the animation keys are read.
        return;
    }
    if (Pressed("g", false)) {
        if (poseIndex >= 0 && poseIndex <= kLastPose) SetKorvanPose(static_cast<KorvanPoses>(poseIndex));
        // Each press of g moves on by one, and 0 follows 52. The index advances even on a model
        // that is not the viewed one, where SetKorvanPose returns at once.
        poseIndex = poseIndex >= kLastPose ? 0 : poseIndex + 1;
        return;
    }
    for (const AnimKey& k : kAnimKeys) {
        if (!Pressed(k.key, k.held)) continue;
        SetAnimationState(k.state);
        DebugLog(k.log);
        return;
    }
}

}  // namespace game
