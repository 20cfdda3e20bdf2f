/*
 * Holds the effect references and parent slots for the knives and guns, and declares one public
 * member per kind of flash. Reflect exposes the slots by name, which is how their values can come
 * from outside the code. A public member pairs an effect with the parent it returns to and passes
 * both to the private Flash or RapidFlash, which end in MuzzleFlashRoutine. Adding a flash
 * therefore means a field, its line in Reflect and a member that uses it.
 */
#pragma once
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The hero's muzzle flashes, one prepared effect per weapon and ammunition, and one per shot index for
// multi-target shots; each member shows its effect for a second and puts it back where it was.
class MuzzleFlashManager : public MonoSingleton<MuzzleFlashManager> {
public:
    using Effect = engine::Ref<engine::GameObject>;
    using Effects = std::vector<engine::Ref<engine::GameObject>>;
    using Parent = engine::Ref<engine::Transform>;

    Parent moveToObject;  // the gun effects are moved under it while shown
    // The knife effects have no parent slot because they are never moved.
    Effect slash;
    Effect cut;
    // Where the Mk2 single effects are put back after a flash. It should be the parent they
    // normally hang under, since their saved local pose is applied beneath it.
    Parent mk2ParentObject;
    // The only effect whose member checks for a flash still running before it starts another.
    Effect mk2SingleShot;
    Effect mk2StunShot;
    Effect mk2Incendiary;
    Effect mk2HighEx;
    Effect mk2Ricochet;
    Effect mk2HotShot;
    Effect mk2ArmourPiercing;
    // The return parent for the effects in the Mk2 lists below, kept apart from mk2ParentObject.
    Parent mk2RapidFireParentObject;
    // Indexed by shot, starting at 0. The length of the list sets how many shots can flash: an
    // index at or past the end is logged as an error and shows nothing.
    Effects mk2RapidFire;
    // Each ammunition has a list of its own, and the lists may differ in length because each index
    // is checked against the list it is used with.
    Effects mk2StunShotRapidFire;
    Effects mk2IncendiaryRapidFire;
    Effects mk2HighExRapidFire;
    Effects mk2RicochetRapidFire;
    Effects mk2HotShotRapidFire;
    Effects mk2ArmourPiercingRapidFire;
    // Return parent for all Mk1 effects; there is no second one because this gun has no lists.
    Parent mk1ParentObject;
    Effect mk1SingleShot;
    Effect mk1StunShot;
    Effect mk1Incendiary;
    Effect mk1HighEx;
    Effect mk1Ricochet;
    Effect mk1HotShot;
    Effect mk1ArmourPiercing;
    // Return parent for the single shotgun effects. The set of ammunition differs from the
    // sidearms': there is no ricochet or hot shot here.
    Parent arbitratorParentObject;
    Effect arbitratorSingleShot;
    Effect arbitratorStunShot;
    Effect arbitratorArmourPiercing;
    Effect arbitratorIncendiary;
    Effect arbitratorHiEx;
    // Return parent for the effects in the five shotgun lists.
    Parent arbitratorRapidFireParentObject;
    Effects arbitratorRapidFire;
    Effects arbitratorStunShotRapidFire;
    Effects arbitratorArmourPiercingRapidFire;
    Effects arbitratorIncendiaryRapidFire;
    Effects arbitratorHiExRapidFire;
    // The snub gun keeps the same split, one parent for the single effect and another for the
    // list.
    Parent snubGunParentObject;
    Effect snubGun;
    Parent snubGunRapidFireParentObject;
    Effects snubGunRapidFire;
    // Return parent for the single rifle effects, which differ by ammunition.
    Parent pikeronParentObject;
    Effect pikeronSingleShot;
    Effect pikeronIncendiary;
    Effect pikeronArmourPiercing;
    Effect pikeronStunShot;
    Effect pikeronHighEx;
    // Return parent for the effects in pikeronRapidFire.
    Parent pikeronRapidFireParentObject;
    // One list serves every rifle ammunition, as the member that reads it takes nothing but an
    // index.
    Effects pikeronRapidFire;
    engine::Coroutine muzzleFlashRoutine;  // the running Mk2 single-shot flash

    // Visits the base class first and then the slots in the order they are declared. The visitor
    // knows a slot only by its string, so renaming one changes what outside data has to call it.
    // muzzleFlashRoutine is left out because it is running state, not setup.
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("moveToObject", moveToObject);
        v("slash", slash);
        v("cut", cut);
        v("mk2ParentObject", mk2ParentObject);
        v("mk2SingleShot", mk2SingleShot);
        v("mk2StunShot", mk2StunShot);
        v("mk2Incendiary", mk2Incendiary);
        v("mk2HighEx", mk2HighEx);
        v("mk2Ricochet", mk2Ricochet);
        v("mk2HotShot", mk2HotShot);
        v("mk2ArmourPiercing", mk2ArmourPiercing);
        v("mk2RapidFireParentObject", mk2RapidFireParentObject);
        v("mk2RapidFire", mk2RapidFire);
        v("mk2StunShotRapidFire", mk2StunShotRapidFire);
        v("mk2IncendiaryRapidFire", mk2IncendiaryRapidFire);
        v("mk2HighExRapidFire", mk2HighExRapidFire);
        v("mk2RicochetRapidFire", mk2RicochetRapidFire);
        v("mk2HotShotRapidFire", mk2HotShotRapidFire);
        v("mk2ArmourPiercingRapidFire", mk2ArmourPiercingRapidFire);
        v("mk1ParentObject", mk1ParentObject);
        v("mk1SingleShot", mk1SingleShot);
        v("mk1StunShot", mk1StunShot);
        v("mk1Incendiary", mk1Incendiary);
        v("mk1HighEx", mk1HighEx);
        v("mk1Ricochet", mk1Ricochet);
        v("mk1HotShot", mk1HotShot);
        v("mk1ArmourPiercing", mk1ArmourPiercing);
        v("arbitratorParentObject", arbitratorParentObject);
        v("arbitratorSingleShot", arbitratorSingleShot);
        v("arbitratorStunShot", arbitratorStunShot);
        v("arbitratorArmourPiercing", arbitratorArmourPiercing);
        v("arbitratorIncendiary", arbitratorIncendiary);
        v("arbitratorHiEx", arbitratorHiEx);
        v("arbitratorRapidFireParentObject", arbitratorRapidFireParentObject);
        v("arbitratorRapidFire", arbitratorRapidFire);
        v("arbitratorStunShotRapidFire", arbitratorStunShotRapidFire);
        v("arbitratorArmourPiercingRapidFire", arbitratorArmourPiercingRapidFire);
        v("arbitratorIncendiaryRapidFire", arbitratorIncendiaryRapidFire);
        v("arbitratorHiExRapidFire", arbitratorHiExRapidFire);
        v("snubGunParentObject", snubGunParentObject);
        v("snubGun", snubGun);
        v("snubGunRapidFireParentObject", snubGunRapidFireParentObject);
        v("snubGunRapidFire", snubGunRapidFire);
        v("pikeronParentObject", pikeronParentObject);
        v("pikeronSingleShot", pikeronSingleShot);
        v("pikeronIncendiary", pikeronIncendiary);
        v("pikeronArmourPiercing", pikeronArmourPiercing);
        v("pikeronStunShot", pikeronStunShot);
        v("pikeronHighEx", pikeronHighEx);
        v("pikeronRapidFireParentObject", pikeronRapidFireParentObject);
        v("pikeronRapidFire", pikeronRapidFire);
    }

    // Knife effects, shown in place.
    void BootKnifeSlash();
    // Like the slash, this passes no return parent.
    void BootKnifeCut();
    // Mk2 sidearm; only the plain single shot waits for its previous flash to end.
    void MK2SingleShotMuzzleFlash();
    // This and the other Mk2 members below start a flash on each call, without looking at
    // muzzleFlashRoutine.
    void MK2StunShotMuzzleFlash();
    void MK2IncendiaryMuzzleFlash();
    void MK2HighExMuzzleFlash();
    void MK2RicochetMuzzleFlash();
    void MK2HotShotMuzzleFlash();
    void MK2ArmourPiercingMuzzleFlash();
    // The index counts from 0 and selects the effect for that shot, so shots fired together can
    // flash side by side, each with its own object.
    void MK2RapidFireMuzzleFlash(int index);
    void MK2StunShotRapidFireMuzzleFlash(int index);
    void MK2IncendiaryRapidFireMuzzleFlash(int index);
    void MK2HighExRapidFireMuzzleFlash(int index);
    void MK2RicochetRapidFireMuzzleFlash(int index);
    void MK2HotShotRapidFireMuzzleFlash(int index);
    void MK2ArmourPiercingRapidFireMuzzleFlash(int index);
    // Mk1 sidearm.
    void MK1SingleShotMuzzleFlash();
    // The Mk1 members start a flash without a check for one already running.
    void MK1StunShotMuzzleFlash();
    void MK1IncendiaryMuzzleFlash();
    void MK1HighExMuzzleFlash();
    void MK1RicochetMuzzleFlash();
    void MK1HotShotMuzzleFlash();
    void MK1ArmourPiercingMuzzleFlash();
    // Shotgun.
    void ArbitratorSingleShotMuzzleFlash();
    void ArbitratorStunShotMuzzleFlash();
    void ArbitratorArmourPiercingMuzzleFlash();
    void ArbitratorIncendiaryMuzzleFlash();
    void ArbitratorHiExMuzzleFlash();
    // Indexed in the same way as the Mk2 lists; a bad index is logged and ignored.
    void ArbitratorRapidFireMuzzleFlash(int index);
    void ArbitratorStunShotRapidFireMuzzleFlash(int index);
    void ArbitratorArmourPiercingRapidFireMuzzleFlash(int index);
    void ArbitratorIncendiaryRapidFireMuzzleFlash(int index);
    void ArbitratorHiExRapidFireMuzzleFlash(int index);
    // Snub gun.
    void SnubGunMuzzleFlash();
    // Takes its effect from snubGunRapidFire, whatever the ammunition.
    void SnubGunRapidFireMuzzleFlash(int index);
    // Rifle.
    void PikeronSingleShotMuzzleFlash();
    void PikeronIncendiaryMuzzleFlash();
    void PikeronArmourPiercingMuzzleFlash();
    void PikeronStunShotMuzzleFlash();
    void PikeronHighExMuzzleFlash();
    // Takes its effect from pikeronRapidFire, whatever the ammunition.
    void PikeronRapidFireMuzzleFlash(int index);

private:
    // Returns the started coroutine, or an empty handle when the effect is unset. Only the plain
    // Mk2 shot keeps the result.
    engine::Coroutine Flash(const Effect& effect, bool moved, const Parent& returnTo);
    // Checks the index against the list, then calls Flash with moved set to true.
    void RapidFlash(const Effects& effects, int index, const Parent& returnTo);
    // Parameters are by value so that they live in the coroutine's own frame across the wait.
    engine::Routine MuzzleFlashRoutine(Effect effect, bool moved, Parent returnTo);
};

}  // namespace game
