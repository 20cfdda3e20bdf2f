/*
 * Picks the object that stands for a blow on a perp, puts it at the hit, plays the perp's cry and
 * hides it again after a delay. TriggerDamageOverlay chooses through GetEffectType and hands the
 * object to DisplayRoutine; TriggerPerpEffect enters the same routine with an object the caller
 * supplies. The knocked-out overlays bypass the routine and have no timer: they stay until
 * DisbaleKnockedOutOverlay is called. Slot arrays are read through SlotOf, so an index outside an
 * array costs a log line and a missing effect, not a crash.
 */
#include "game/presentation/EffectsAgainstPerpHandler.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/combat/PerpManager.h"
#include "game/presentation/AudioManager.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// The slot's object; an index past the array is a scene-data error, logged, and shows nothing.
GameObject* SlotOf(const EffectsAgainstPerpHandler::Slots& slots, int index, const char* array) {
    // With four slots, 0 to 3 pass, while 4 and -1 are logged under the array's name.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
        engine::Log::Error(std::string("EffectsAgainstPerpHandler: no ") + array + " effect for perp " +
                           std::to_string(index));
        return nullptr;
    }
    // An empty slot within the range gives null without a log line, so callers must test the
    // result.
    return slots[static_cast<size_t>(index)].TryGet();
}

// Only activates the object: it is neither moved nor timed, so it shows wherever it already
// stands.
void SwitchOn(const EffectsAgainstPerpHandler::Slots& slots, int index, const char* array) {
    if (GameObject* o = SlotOf(slots, index, array)) o->SetActive(true);
}

}  // namespace

void EffectsAgainstPerpHandler::TriggerDamageOverlay(int index, EffectType type,
                                                     KorvanReadyStance readyStance,
                                                     engine::Transform* position, bool isLethal,
                                                     std::shared_ptr<Move> move, PerpManager* perp) {
    // This call does more than look up: for a lethal blow it has already switched on the
    // critical-hit and death objects, even when the effect it returns is null.
    GameObject* effect = GetEffectType(index, type, readyStance, isLethal);
    const engine::Vector3 at = position ? position->position() : engine::Vector3{};
    // The cry is the move's target perp's; a multi-target shot names the perp it hit instead.
    PerpManager* hit = move ? move->targetPerp.TryGet() : nullptr;
    if (!hit) hit = perp;
    // Without a move the voice is -1, which PlayPainVoice ignores, even if a perp was passed. With
    // a move that has no target and a `perp` whose voice is 2, the cry is PlayMale3PainVO.
    const int painVoice = move && hit ? hit->voiceOverVoice : -1;
    // A null effect ends the routine at its first line, so a blow without an object is silent as
    // well.
    StartCoroutine(DisplayRoutine(Ref<GameObject>(effect), at, painVoice, false));
}

GameObject* EffectsAgainstPerpHandler::GetEffectType(int index, EffectType type,
                                                     KorvanReadyStance readyStance, bool isLethal) {
    using S = KorvanReadyStance;
    // A null `death` marks a blow that has no death object of its own and lights the critical hit
    // alone. A lethal Bullet on index 2 switches on criticalHit[2] and deathBySingleShot[2], then
    // returns lethalProjectile[2].
    auto lethal = [&](const Slots* death) {
        if (!isLethal) return;
        SwitchOn(criticalHit, index, "criticalHit");
        if (death) SwitchOn(*death, index, "death");
    };
    switch (type) {
        case EffectType::Bullet:
            lethal(&deathBySingleShot);
            return SlotOf(lethalProjectile, index, "lethalProjectile");
        case EffectType::Incendiary:
            lethal(&deathByIncendiary);
            return SlotOf(incendiary, index, "incendiary");
        // Among the melee stances only BootKnife acts on isLethal; fists, nightstick, handcuffs
        // and kick show the same effect either way.
        case EffectType::Melee:
            switch (readyStance) {
                case S::Fists:
                    return SlotOf(punch, index, "punch");
                case S::Nightstick:
                    return SlotOf(nightstick, index, "nightstick");
                case S::BootKnife:
                    lethal(&deathByBootKnife);
                    return SlotOf(knife, index, "knife");
                case S::Arrest:
                case S::HandGun:
                case S::Shotgun:
                    return SlotOf(handcuffs, index, "handcuffs");
                case S::Kick:
                    return SlotOf(kick, index, "kick");
                default:
                    return nullptr;
            }
        case EffectType::Stun:
            lethal(nullptr);
            return readyStance == S::SnubGun ? SlotOf(snubGun, index, "snubGun")
                                             : SlotOf(stunProjectile, index, "stunProjectile");
        case EffectType::Grenade:
            return readyStance == S::BootKnife ? SlotOf(lethalProjectile, index, "lethalProjectile")
                                               : nullptr;
        case EffectType::HighEx:
            lethal(&deathByHiEx);
            return SlotOf(hiEx, index, "hiEx");
        case EffectType::Ricochet:
            lethal(nullptr);
            return SlotOf(ricochet, index, "ricochet");
        case EffectType::ArmourPiercing:
            lethal(nullptr);
            return SlotOf(armourPiercing, index, "armourPiercing");
        case EffectType::ChargedBash:
            return readyStance == S::Nightstick ? SlotOf(chargedBash, index, "chargedBash") : nullptr;
        case EffectType::FistOfKorvan:
            return readyStance == S::Fists ? SlotOf(fistOfKorvan, index, "fistOfKorvan") : nullptr;
        case EffectType::TaserFist:
            return readyStance == S::Fists ? SlotOf(taserFist, index, "taserFist") : nullptr;
        default:
            return nullptr;
    }
}

// A null position leaves the overlay where it last stood, but it is still shown.
void EffectsAgainstPerpHandler::TriggerKnockedOutOverlay(int index, engine::Transform* position) {
    GameObject* overlay = SlotOf(knockedOut, index, "knockedOut");
    if (!overlay) return;
    if (position) overlay->transform()->SetPosition(position->position());
    overlay->SetActive(true);
}

void EffectsAgainstPerpHandler::DisbaleKnockedOutOverlay(int index) {
    GameObject* overlay = SlotOf(knockedOut, index, "knockedOut");
    if (!overlay) return;
    overlay->transform()->SetPosition({});
    overlay->SetActive(false);
}

// Passing the effect's own world position makes the routine's first move a no-op; -1 keeps it
// silent, and true has its local place restored afterwards.
void EffectsAgainstPerpHandler::TriggerPerpEffect(GameObject* effect) {
    const engine::Vector3 at = effect ? effect->transform()->position() : engine::Vector3{};
    StartCoroutine(DisplayRoutine(Ref<GameObject>(effect), at, -1, true));
}

void EffectsAgainstPerpHandler::PlayPainVoice(int voiceOverVoice) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    switch (voiceOverVoice) {
        case 0:
            return audio->PlayMale1PainVO();
        case 1:
            return audio->PlayMale2PainVO();
        case 2:
            return audio->PlayMale3PainVO();
        case 3:
            return audio->PlayMale4PainVO();
        case 4:
            return audio->PlayMale5PainVO();
        default:
            return;
    }
}

// The parameters are taken by value because the coroutine goes on after the trigger method has
// returned, when references to its locals would dangle.
engine::Routine EffectsAgainstPerpHandler::DisplayRoutine(Ref<GameObject> effect, engine::Vector3 position,
                                                          int painVoice, bool keepsPlace) {
    if (!effect) co_return;
    // Must be read before SetPosition overwrites it. It is the local position, so a plate that
    // moves during the wait still gets its effect back in the right spot.
    const engine::Vector3 place = effect->transform()->localPosition;
    effect->transform()->SetPosition(position);
    effect->SetActive(true);
    PlayPainVoice(painVoice);
    co_await engine::WaitForSeconds{damageOverlayDuration};
    // The object can be destroyed during the wait, so the reference is tested again before use.
    if (!effect) co_return;
    // A plate's own effect goes back to its place on the plate, so that it shows there next time too.
    if (keepsPlace)
        effect->transform()->localPosition = place;
    else
        effect->transform()->SetPosition({});
    effect->SetActive(false);
}

}  // namespace game
