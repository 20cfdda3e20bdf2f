#pragma once
#include <initializer_list>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

class PerpCreator;

// First-person overlays on the hero's screen: screen damage, punches, kicks, bat blows, slashes,
// big-gun fire, thrown objects, and the missed and dodged texts. Display only.
class EffectsAgainstKorvanHandler : public MonoSingleton<EffectsAgainstKorvanHandler> {
public:
    engine::Ref<engine::GameObject> korvanScreenDamage;
    engine::Ref<engine::GameObject> korvanRightPunched;
    engine::Ref<engine::GameObject> korvanLeftPunched;
    engine::Ref<engine::GameObject> korvanSlashed01;
    engine::Ref<engine::GameObject> korvanSlashed02;
    engine::Ref<engine::GameObject> korvanSlashed03;
    engine::Ref<engine::GameObject> missedText;
    engine::Ref<engine::GameObject> dodgedText;
    engine::Ref<engine::GameObject> muzzleFlash;
    engine::Ref<engine::GameObject> twoHandedMuzzleFlashLeft;
    engine::Ref<engine::GameObject> twoHandedMuzzleFlashRight;
    engine::Ref<engine::GameObject> korvanRightKicked;
    engine::Ref<engine::GameObject> korvanLeftKicked;
    engine::Ref<engine::GameObject> korvanBatEffect_01;
    engine::Ref<engine::GameObject> korvanBatEffect_02;
    engine::Ref<engine::GameObject> biggun1Effect;
    engine::Ref<engine::GameObject> biggun2Effect;
    engine::Ref<engine::GameObject> biggun3Effect;
    engine::Ref<engine::GameObject> thrownEffect;
    float damageOverlayDuration = 0.7f;  // how long every overlay and text stays
    engine::Vector3 muzzleFlashOffset;   // added to a perp's location to place a muzzle flash
    engine::Coroutine damageOverlayRoutine;
    engine::Coroutine visualEffectRoutine;
    bool perpMissed = false;
    bool korvanDodged = false;  // show the dodged text with the next overlay

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("korvanScreenDamage", korvanScreenDamage);
        v("korvanRightPunched", korvanRightPunched);
        v("korvanLeftPunched", korvanLeftPunched);
        v("korvanSlashed01", korvanSlashed01);
        v("korvanSlashed02", korvanSlashed02);
        v("korvanSlashed03", korvanSlashed03);
        v("missedText", missedText);
        v("dodgedText", dodgedText);
        v("muzzleFlash", muzzleFlash);
        v("twoHandedMuzzleFlashLeft", twoHandedMuzzleFlashLeft);
        v("twoHandedMuzzleFlashRight", twoHandedMuzzleFlashRight);
        v("korvanRightKicked", korvanRightKicked);
        v("korvanLeftKicked", korvanLeftKicked);
        v("korvanBatEffect_01", korvanBatEffect_01);
        v("korvanBatEffect_02", korvanBatEffect_02);
        v("biggun1Effect", biggun1Effect);
        v("biggun2Effect", biggun2Effect);
        v("biggun3Effect", biggun3Effect);
        v("thrownEffect", thrownEffect);
        v("damageOverlayDuration", damageOverlayDuration);
        v("muzzleFlashOffset", muzzleFlashOffset);
    }

    // Start of every hit on the hero: both flags off.
    void ResetTriggers();
    void TriggerMissText();
    // Nothing is shown by itself: the dodged text comes with the next overlay.
    void TriggerDodgedText();
    void TriggerDamageOverlay();
    void TriggerPunchRightEffect();
    void TriggerPunchLeftEffect();
    void TriggerKickEffect();
    void TriggerBatEffect();
    void TriggerThrownEffect();
    void TriggerBigGun1Effect();
    void TriggerBigGun2Effect();
    void TriggerBigGun3Effect();
    // The rig is not used.
    void TriggerSlashEffect(PerpCreator* perp);
    void TriggerMuzzleFlash(engine::Vector3 location, PerpCreator* perp);
    void TriggerTwoHandedMuzzle(engine::Vector3 location);
    engine::Routine DodgedRoutine();

private:
    // Stops the running visual routine, hides the trigger's own overlays and shows the chosen one.
    void VisualTrigger(std::initializer_list<const engine::Ref<engine::GameObject>*> own,
                       const engine::Ref<engine::GameObject>& chosen);
    engine::Routine DisplayRoutine(engine::Ref<engine::GameObject> overlay);
    engine::Routine MissedRoutine();
};

}  // namespace game
