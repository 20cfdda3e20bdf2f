#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/CardEnums.h"
#include "game/core/MonoSingleton.h"

namespace game {

struct Move;
class PerpManager;

// Hit effects on the perps, one object per perp slot (indexed by the perp's id) for every kind of
// blow, with the critical-hit, death and knocked-out effects and the hit perp's pain voice. Display only.
class EffectsAgainstPerpHandler : public MonoSingleton<EffectsAgainstPerpHandler> {
public:
    using Slots = std::vector<engine::Ref<engine::GameObject>>;
    Slots punch;
    Slots nightstick;
    Slots kick;
    Slots knife;
    Slots lethalProjectile;
    Slots stunProjectile;
    Slots incendiary;
    Slots hiEx;
    Slots snubGun;
    Slots handcuffs;
    Slots chargedBash;
    Slots fistOfKorvan;
    Slots taserFist;
    Slots armourPiercing;
    Slots ricochet;
    float damageOverlayDuration = 1.0f;
    Slots knockedOut;
    Slots criticalHit;
    Slots deathBySingleShot;
    Slots deathByBootKnife;
    Slots deathByIncendiary;
    Slots deathByHiEx;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("punch", punch);
        v("nightstick", nightstick);
        v("kick", kick);
        v("knife", knife);
        v("lethalProjectile", lethalProjectile);
        v("stunProjectile", stunProjectile);
        v("incendiary", incendiary);
        v("hiEx", hiEx);
        v("snubGun", snubGun);
        v("handcuffs", handcuffs);
        v("chargedBash", chargedBash);
        v("fistOfKorvan", fistOfKorvan);
        v("taserFist", taserFist);
        v("armourPiercing", armourPiercing);
        v("ricochet", ricochet);
        v("damageOverlayDuration", damageOverlayDuration);
        v("knockedOut", knockedOut);
        v("criticalHit", criticalHit);
        v("deathBySingleShot", deathBySingleShot);
        v("deathByBootKnife", deathByBootKnife);
        v("deathByIncendiary", deathByIncendiary);
        v("deathByHiEx", deathByHiEx);
    }

    // The effect of the blow shown at the position for a second, with the hit perp's pain voice: the
    // move's target perp, else `perp` (a multi-target shot).
    void TriggerDamageOverlay(int index, EffectType type, KorvanReadyStance readyStance,
                              engine::Transform* position, bool isLethal, std::shared_ptr<Move> move,
                              PerpManager* perp = nullptr);
    // The slot's effect object for the blow, or null; a lethal blow switches on its critical-hit and
    // death objects, which stay on.
    engine::GameObject* GetEffectType(int index, EffectType type, KorvanReadyStance readyStance,
                                      bool isLethal);
    void TriggerKnockedOutOverlay(int index, engine::Transform* position);
    void DisbaleKnockedOutOverlay(int index);
    // A plate effect (heal, medi-pack, armour pack, courage, attack down) where it stands.
    void TriggerPerpEffect(engine::GameObject* effect);

    // The pain cry of a perp voice 0 to 4; any other voice is silent.
    static void PlayPainVoice(int voiceOverVoice);

private:
    // Shows the effect at the position; a hit effect returns to the world origin, a plate's own effect to
    // its place.
    engine::Routine DisplayRoutine(engine::Ref<engine::GameObject> effect, engine::Vector3 position,
                                   int painVoice, bool keepsPlace);
};

}  // namespace game
