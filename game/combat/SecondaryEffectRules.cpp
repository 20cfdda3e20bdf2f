/*
 * Turns the secondary effects of combat moves into changes on a nameplate, the perp behind it and
 * the hero. Apply handles a rolled entry once: instant effects act on the spot, while lasting ones
 * go into the plate's effectedList, to TriggerSecondaryEffect, or both. Activate carries out one
 * activation of an entry, such as a bleed tick or a daze, and End switches off the marks and flags
 * of the types it has a case for. No state is kept here; it lives in the plate, the perps and the
 * managers, and a missing deck or encounter manager skips the step that needs it.
 */
#include "game/combat/SecondaryEffectRules.h"

#include <string>

#include "engine/platform/Random.h"
#include "game/combat/EffectSentences.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"

namespace game {

namespace {

using std::to_string;
using Type = SecondaryEffectType;

// An unset object is passed over silently, which suits hiding; ShowEffect is the variant that logs
// the gap.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// An effect object of the plate: shown, or reported when the scene left it out.
void ShowEffect(const engine::Ref<engine::GameObject>& object, const char* missing) {
    if (object)
        object->SetActive(true);
    else
        DebugLog(missing);
}

// Without a handler instance nothing plays, and the rule that called this still takes effect.
void ShowPlateEffect(const engine::Ref<engine::GameObject>& effect) {
    if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance())
        feedback->TriggerPerpEffect(effect.TryGet());
}

// Bleed, Burn and Daze choose their side with this test, while other cases look at targetPerp or
// originPerp directly.
bool OnTargetPerps(const Move& move) {
    return move.AimedAtPerps();
}

// Compares ids, not addresses, and two nulls do not match. A true result therefore also proves
// that both pointers may be dereferenced, which Interrupt, Weaken and Wound rely on.
bool SamePerp(const PerpManager* a, const PerpManager* b) {
    return a && b && a->id == b->id;
}

// Any one of the three flags rules a perp out. CourageUp and RemoveBleed use this to pass over
// perps that are out of the fight.
bool Standing(const PerpManager& perp) {
    return !perp.isDead && !perp.isKnockedOut && !perp.isSubdued;
}

// Returns a copy of the list, so a caller's loop is not disturbed if the manager's own list
// changes meanwhile; the refs still lead to the same perps. Without a manager the copy is empty,
// so callers can loop without a check.
std::vector<engine::Ref<PerpManager>> GeneratedPerps() {
    EncounterManager* manager = EncounterManager::Instance();
    return manager ? manager->generatedPerps : std::vector<engine::Ref<PerpManager>>{};
}

// Erases every entry of the type, duplicates included, and keeps the order of the rest. Only the
// list changes: icons, effect objects and perp flags have to be handled separately, as BleedOff
// does for bleeding.
void RemoveEntries(NameplateManager& plate, Type type) {
    auto& list = plate.effectedList;
    std::erase_if(list, [type](const SecondaryEffects& e) { return e.secondaryEffectType == type; });
}

// Clears the visible marks and the perp's flag but leaves effectedList alone. End calls it for a
// bleed that has run out, and RemoveBleed pairs it with RemoveEntries.
void BleedOff(NameplateManager& plate) {
    Show(plate.bleedIcon, false);
    Show(plate.bleedEffect, false);
    if (plate.perp) plate.perp->isBleeding = false;
}

// A perp origin is tried first and gets the same HasAdvantage call for both advantage types. The
// discount member pointer matters only for the hero, where it selects which kind of card becomes
// cheaper, so a new advantage type needs only another KorvanDeckManager method.
void Advantage(const Move& move, void (KorvanDeckManager::*discount)(), const char* heroDebug,
               const char* heroLog) {
    if (PerpManager* origin = move.originPerp.TryGet()) {
        origin->HasAdvantage();
        DebugLog("Advantage secondary effect on perp");
        BattleLog("Advantage secondary effect granted to perp");
    } else if (move.FromHero()) {
        if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) (decks->*discount)();
        // Records on the encounter that a discount was given; this is set even when no deck
        // manager was there to apply it.
        if (EncounterManager* manager = EncounterManager::Instance()) manager->didDecreaseMoveCost = true;
        DebugLog(heroDebug);
        BattleLog(heroLog);
    }
}

// Blind and Freeze are listed and activated once on every target.
void ListAndActivate(NameplateManager& plate, const SecondaryEffects& entry, const Move& move,
                     const char* onPerp, const char* heroDebug, const char* onHero) {
    // The two branches differ in their messages only; listing and triggering below happen
    // whichever side was hit.
    if (move.targetPerp.IsSet()) {
        BattleLog(onPerp);
    } else if (move.targetPlayer.IsSet()) {
        DebugLog(heroDebug);
        BattleLog(onHero);
    }
    plate.effectedList.push_back(entry);
    plate.TriggerSecondaryEffect(entry);
}

}  // namespace

// The plate is the one that rolled, and the move may name another combatant as its target. Cases
// that must reach only the plate's own perp therefore compare the two with SamePerp. The move
// pointer must not be null, because it is dereferenced straight away.
void SecondaryEffectRules::Apply(NameplateManager& plate, const SecondaryEffects& entry,
                                 const MovePtr& movePtr) {
    const Move& move = *movePtr;
    // Each of these pointers may be null: a plate without a perp gives a null owner, and a move
    // fills in only some of its origins and targets. The cases below check the ones they use.
    PerpManager* owner = plate.perp.TryGet();
    PerpManager* targetPerp = move.targetPerp.TryGet();
    PerpManager* originPerp = move.originPerp.TryGet();
    PlayerCharacterManager* targetHero = move.targetPlayer.TryGet();
    // The one damageOverTime number has a different meaning per type: a percentage for AttackUp
    // and Weaken, courage points for CourageDown, a count of move choices for the immunities, and
    // the loss in bounce chance for Ricochet.
    const int amount = entry.damageOverTime;
    const int turns = entry.turnEffectCount;
    const bool daze = entry.secondaryEffectType == Type::Daze || entry.secondaryEffectType == Type::PsiDaze;
    // Mirrors the immunity checks in the Burn and Daze cases so that the sentence can tell a
    // blocked effect from one that lands. A change to either check has to be made in both places.
    // The hero's side is never blocked here.
    const bool blocked = OnTargetPerps(move) && ((entry.secondaryEffectType == Type::Burn && plate.isImmuneToFire) ||
                                                 (daze && plate.isImmuneToStun));
    // Runs before the switch, so the sentence is built from the plate as it was before this entry
    // changed anything.
    EffectSentences::Started(plate, entry, move, blocked);
    switch (entry.secondaryEffectType) {
        case Type::MeleeAdvantage:
            Advantage(move, &KorvanDeckManager::DecreaseMeleeMoveCost,
                      "Melee Advantage secondary effect on Korvan",
                      "Advantage secondary effect granted to Korvan");
            break;
        case Type::ProjectileAdvantage:
            Advantage(move, &KorvanDeckManager::DecreaseProjectileMoveCost,
                      "Projectile  Advantage secondary effect on Korvan",
                      "Projectile Advantage secondary effect granted to Korvan");
            break;
        case Type::Bleed:
            if (OnTargetPerps(move)) {
                Show(plate.bleedIcon, true);
                ShowEffect(plate.bleedEffect, "Bleed Effect is NULL");
                // The flag sits on the perp as well as the entry in the plate's list, so both have
                // to be cleared when the bleed is removed.
                if (owner) owner->isBleeding = true;
                BattleLog("Bleed secondary effect applied to perp");
            } else if (move.targetPlayer.IsSet()) {
                DebugLog("BLEED AGAINST KORVAN");
                BattleLog("Bleed secondary effect applied to Korvan");
            }
            // Listing stands outside the branches, so a bleed is recorded for either side. No
            // damage is dealt at this point; that happens when Activate handles the entry.
            plate.effectedList.push_back(entry);
            break;
        case Type::Burn:
            if (OnTargetPerps(move)) {
                if (plate.isImmuneToFire) {
                    BattleLog("Perp is immune to Burn!");
                    DebugLog("Perp is immune to Burn!");
                    // Leaves the whole case, so an immune perp gets no icon, no flag and no list
                    // entry.
                    break;
                }
                Show(plate.burnIcon, true);
                ShowEffect(plate.burnEffect, "Burn Effect is NULL");
                if (owner) owner->isBurning = true;
                plate.effectedList.push_back(entry);
                BattleLog("Burn secondary effect applied to perp");
            } else if (move.targetPlayer.IsSet()) {
                DebugLog("BURN AGAINST KORVAN");
                plate.effectedList.push_back(entry);
                BattleLog("Burn secondary effect applied to Korvan");
            }
            break;
        case Type::Daze:
        case Type::PsiDaze:
            if (OnTargetPerps(move)) {
                if (plate.isImmuneToStun) {
                    BattleLog("Perp is immune to Daze!");
                    DebugLog("Perp is immune to Daze!");
                    break;
                }
                // Unlike Bleed and Burn, a daze is not pushed onto effectedList here; the entry
                // goes straight to the plate's trigger.
                plate.TriggerSecondaryEffect(entry);
                BattleLog("Daze secondary effect applied to perp");
            } else if (move.targetPlayer.IsSet()) {
                DebugLog("DAZE AGAINST KORVAN");
                plate.TriggerSecondaryEffect(entry);
                BattleLog("Daze secondary effect applied to Korvan");
            }
            break;
        case Type::Recover:
            if (targetPerp) {
                targetPerp->Recover(amount);
                DebugLog("Recover has been applied to a random perp who was knocked out");
            }
            break;
        case Type::Disarm:
            // Set whatever the move was aimed at, since the plate that rolled is the one disarmed.
            // End clears it again.
            plate.hasBeenDisarmed = true;
            BattleLog("Disarm secondary effect triggered");
            break;
        case Type::Interrupt:
            BattleLog("Interrupt secondary effect triggered");
            if (move.targetPerp.IsSet()) {
                // With a perp target set, only that perp's own plate may interrupt it; on another
                // perp's plate nothing happens, and the hero branch is not tried.
                if (SamePerp(targetPerp, owner)) targetPerp->InterruptPerpMove();
            } else if (targetHero) {
                targetHero->InterruptPlayerMove();
            }
            break;
        case Type::CriticalHit:
            if (targetPerp) {
                const std::string id = to_string(targetPerp->id);
                // A move without a moveEffect counts as non-lethal, so the perp is knocked out and
                // not killed.
                if (move.moveEffect && move.moveEffect->isLethal) {
                    BattleLog("Critical hit is lethal, perp " + id + " should be killed.");
                    targetPerp->KillPerp();
                } else {
                    targetPerp->KnockOutPerp();
                    BattleLog("Critical hit is non-lethal, perp " + id + " should be knocked out.");
                }
            } else if (targetHero) {
                BattleLog("Critical hit is lethal, player should take double damage.");
                // The extra damage is a further DamageTaken call with the move's plain value, not
                // a doubled number: a move worth 12 sends another 12 here. Without a moveEffect
                // the value is 0.
                if (targetHero->nameplate)
                    targetHero->nameplate->DamageTaken(move.moveEffect ? move.moveEffect->effectValue : 0,
                                                       movePtr, true);
            }
            break;
        case Type::AttackUp:
            // The hero and perp checks are independent, not an either-or. The hero's boost is
            // given no turn count, while the perp's also takes the number of turns.
            if (move.FromHero()) {
                if (PlayerCharacterManager* hero = move.originPlayer.TryGet())
                    hero->AttackUpFromSecondaryEffect(amount);
                BattleLog("Attack up effect triggered, increasing by " + to_string(amount) + "%");
            }
            if (originPerp) {
                originPerp->AttackUp(amount, turns);
                BattleLog("Perp Attack up effect triggered, increasing by " + to_string(amount) + "%");
            }
            break;
        case Type::CourageDown:
            if (move.targetPerp.IsSet()) {
                BattleLog("Disheaten secondary effect happened, triggering another courage change of " +
                          to_string(-amount));
                // The amount is stored as a positive number and negated here, so an entry of 10
                // asks for a courage change of -10.
                CourageChangeEvent::CourageHasChanged(-amount, movePtr, AreaOfEffect::Single, false);
            }
            break;
        case Type::Weaken:
            // The perp is weakened only from its own plate, so other plates rolling the same move
            // do not weaken it again. The hero check below stands apart and needs no such match.
            if (SamePerp(targetPerp, owner)) {
                BattleLog("Weaken effected perp " + to_string(targetPerp->id) + ", move being weakened by " +
                          to_string(amount) + "%");
                targetPerp->WeakenPerpMove(amount);
                ShowPlateEffect(plate.attackDown);
            }
            if (targetHero) targetHero->WeakenPlayerMove(amount);
            break;
        case Type::Blind:
            ListAndActivate(plate, entry, move, "Blind secondary effect applied to perp",
                            "BLIND AGAINST KORVAN", "Blind secondary effect applied to Korvan");
            break;
        case Type::Freeze:
            ListAndActivate(plate, entry, move, "Freeze secondary effect applied to perp",
                            "FREEZE AGAINST KORVAN", "Freeze secondary effect applied to Korvan");
            break;
        case Type::Wound:
            if (SamePerp(targetPerp, owner)) {
                // Turns come first here, whereas AttackUp takes the amount first; both are
                // integers, so the compiler would not notice a swap.
                targetPerp->WoundPerp(turns, amount);
                BattleLog("Wound secondary effect applied to perp " + to_string(targetPerp->id));
            }
            break;
        case Type::Ricochet:
            Ricochet(plate, entry, move);
            break;
        case Type::CourageUp:
            // Both the perp that made the move and a perp on the plate are required, so this does
            // nothing on a plate without one.
            if (originPerp && owner) {
                BattleLog("Courage up been triggered, maxing out perp courage");
                if (move.perpTarget == PerpTarget::Self) {
                    // Fills courage to the perp's own maximum; the entry's amount plays no part.
                    originPerp->currentCourageCount = originPerp->maxCourageCount;
                    ShowPlateEffect(plate.courage);
                } else if (move.perpTarget == PerpTarget::AllPerps) {
                    for (const auto& ref : GeneratedPerps()) {
                        PerpManager* p = ref.TryGet();
                        if (!p || !Standing(*p)) continue;
                        p->currentCourageCount = p->maxCourageCount;
                        ShowPlateEffect(plate.courage);
                    }
                }
            }
            break;
        case Type::RemoveBleed:
            if (!originPerp) break;
            if (move.perpTarget == PerpTarget::Self) {
                RemoveEntries(plate, Type::Bleed);
                BleedOff(plate);
                BattleLog("Perp has healed himself from any bleed");
            } else if (move.perpTarget == PerpTarget::AllPerps) {
                // One copy serves both passes, so they walk the same perps in the same order.
                const auto perps = GeneratedPerps();
                for (const auto& ref : perps)
                    if (PerpManager* p = ref.TryGet(); p && Standing(*p) && p->nameplate)
                        RemoveEntries(*p->nameplate, Type::Bleed);
                for (const auto& ref : perps) {
                    PerpManager* p = ref.TryGet();
                    if (!p) continue;
                    // The second pass clears marks on downed perps too, not just standing ones.
                    // The flag is then cleared on the perp itself, because BleedOff cannot reach
                    // it when there is no plate or the plate has lost its perp.
                    if (p->nameplate) BleedOff(*p->nameplate);
                    p->isBleeding = false;
                }
                BattleLog("Perp has healed himself and all other perps from any bleed");
            }
            break;
        case Type::MissChanceDown:
            if (originPerp) originPerp->MissChanceDown(turns);
            break;
        case Type::Confusion:
            if (targetHero) {
                targetHero->Confusion(turns);
                DebugLog("Confusion has been applied to Korvan");
            }
            break;
        case Type::Thief:
            if (targetHero) {
                targetHero->Thief(turns);
                DebugLog("Thief has been applied to Korvan");
            }
            break;
        // The immunities count the perp's move choices, and take the effect's amount as that count.
        case Type::PsychicImmune:
            if (originPerp) {
                originPerp->ImmuneToPsychic(amount);
                DebugLog("Psychic Immune has been applied to perp");
            }
            break;
        case Type::StunImmune:
            if (originPerp) {
                originPerp->ImmuneToStun(amount);
                DebugLog("Stun Immune has been applied to perp");
            }
            break;
        case Type::SecondaryImmune:
            if (originPerp) {
                originPerp->ImmuneToSecondaryEffects(amount);
                DebugLog("Secondary Immune has been applied to perp");
            }
            break;
        case Type::FireImmune:
            if (originPerp) {
                originPerp->ImmuneToFire(amount);
                DebugLog("Fire Immune has been applied to perp");
                // Immunity also drops burns already in this plate's list, not only those still to
                // come.
                RemoveEntries(plate, Type::Burn);
            }
            break;
        // Trait entries come from the trait routine, never from a roll.
        case Type::NotSet:
        // These are named one by one and there is no default, so compilers that warn about
        // unhandled enumerators can point out a newly added type.
        case Type::DamageReduction:
        case Type::AttackDamageIncrease:
        case Type::PsiDamageReduction:
            break;
    }
}

// A bounce hits 5 less and is damageOverTime percent less likely to bounce on. It stops when no damage
// is left; a bounce that could not bounce again carries no ricochet of its own.
void SecondaryEffectRules::Ricochet(NameplateManager& plate, const SecondaryEffects& entry,
                                    const Move& move) {
    // With damage 20, chance 50 and damageOverTime 20, the bounces deal 15, 10 and 5. The first
    // carries a chance of 30 and the second 10; the third would get -10 and so carries none.
    constexpr int kDamageLostPerBounce = 5;
    const int damage = (move.moveEffect ? move.moveEffect->effectValue : 0) - kDamageLostPerBounce;
    // A hit of 6 still bounces for 1, while a hit of 5 gives 0 and stops. A missing moveEffect
    // counts as 0, giving -5, and stops as well.
    if (damage <= 0) {
        DebugLog("Ricochet has no damage left and stops");
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayRicochetEnd();
        return;
    }
    auto bounce = std::make_shared<Move>();
    bounce->areaOfEffect = AreaOfEffect::Single;
    // Written through without a check, so a default-built Move must already own a moveEffect.
    bounce->moveEffect->effectType = CardEffect::EffectType::Damage;
    bounce->moveEffect->effectValue = damage;
    bounce->moveEffect->isLethal = false;
    bounce->effectType = EffectType::Bullet;
    // The hero is entered as the origin of every bounce, whoever made the move that started it.
    bounce->originPlayer = engine::Ref<PlayerCharacterManager>(PlayerCharacterManager::Instance());
    const int chance = entry.effectPercentage - entry.damageOverTime;
    // The loss per bounce is handed on unchanged, so the chance falls by the same step each time.
    if (chance > 0) bounce->secondaryEffects.push_back({Type::Ricochet, chance, entry.damageOverTime, 0});
    if (!EncounterManager::Instance()) return;
    const auto perps = GeneratedPerps();
    // Has to come before the draw, since an empty list has no valid index.
    if (perps.empty()) return;
    // The draw covers the whole generated list, so the perp just hit can be picked again. Every
    // index must stay below the size. The reference points into the local copy, which lives until
    // the end of this method.
    const engine::Ref<PerpManager>& target = perps[engine::Random::Range(0, static_cast<int>(perps.size()))];
    if (!target) return;
    BattleLog("Ricochet secondary effect will now hit Perp " + to_string(target->id) + " for " +
              to_string(damage));
    bounce->targetPerp = target;
    // The move is complete, target included, before it is given up to the routine; bounce is empty
    // after this line.
    plate.StartCoroutine(plate.RicochetRoutine(std::move(bounce)));
}

// A plate with a perp takes the owner branches; the hero's plate has no owner and is recognised by
// isKorvan. Repeats differ by side: a perp's daze and blind are carried out on each activation,
// the hero's only while the matching flag is still off.
void SecondaryEffectRules::Activate(NameplateManager& plate, const SecondaryEffects& entry) {
    PerpManager* owner = plate.perp.TryGet();
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    switch (entry.secondaryEffectType) {
        case Type::Bleed:
        case Type::Burn: {
            // A tick cannot miss and is not reduced; a dodge and armour still take their share.
            auto tick = std::make_shared<Move>();
            const bool downed = plate.DamageTaken(entry.damageOverTime, tick, true);
            // The result of the tick is acted on for perps only; on a plate without an owner
            // DamageTaken has to deal with the outcome itself.
            if (owner && downed) owner->DiedFromDoT();
            break;
        }
        case Type::Daze:
        case Type::PsiDaze:
            if (owner) {
                if (owner->isDead) break;
                if (entry.secondaryEffectType == Type::Daze)
                    owner->DazeEffect(true);
                else
                    owner->PsiDazeEffect(true);
                // The count is saved on the first daze only. If the plate showed 3 and the daze
                // raised it to 5, saving again on the next activation would store 5 and lose the
                // real 3.
                if (!plate.inDaze) {
                    plate.inDaze = true;
                    plate.originalMoveCount = plate.ShownMoveCount();
                }
                owner->isDazed = true;
                // Not covered by the inDaze check, so each further activation asks for another
                // increase and shows the new total.
                if (EncounterManager* manager = EncounterManager::Instance())
                    plate.ShowMoveCount(to_string(manager->IncreaseMoveCount(owner, entry.damageOverTime)));
            } else if (plate.isKorvan && !plate.inDaze) {
                plate.inDaze = true;
                // On the hero's plate this field holds the number of dazed turns, not a move
                // count, so code reading it must know whose plate it has.
                plate.originalMoveCount = entry.turnEffectCount;
                if (hero) hero->Daze(entry);
            }
            break;
        case Type::DamageReduction:
            // A later reduction replaces the percentage and does not add to it: 20 followed by 30
            // leaves 30. End clears the flag only, so the percentage means something only while
            // the flag is set.
            plate.hasDamageReduction = true;
            plate.damageReductionPercentage = static_cast<float>(entry.damageOverTime);
            break;
        case Type::PsiDamageReduction:
            plate.hasPsiDamageReduction = true;
            plate.psiDamageReductionPercentage = static_cast<float>(entry.damageOverTime);
            break;
        case Type::Disarm:
            plate.hasBeenDisarmed = true;
            break;
        case Type::Blind:
            if (owner) {
                // A dead perp is skipped before any flag or visual is touched.
                if (owner->isDead) break;
                owner->BlindEffect(true);
                plate.isBlind = true;
                owner->isBlinded = true;
                // While the entry runs the miss roll always misses: the template chance plus twice 100.
                if (owner->selectedMove) owner->selectedMove->missChance = 100;
            } else if (plate.isKorvan && !plate.isBlind) {
                plate.isBlind = true;
                // Set only when the blindness begins, so another Blind during it does not restart
                // or lengthen the count.
                plate.blindTurnCount = entry.turnEffectCount;
                if (hero) hero->Blind();
            }
            break;
        case Type::Freeze:
            // Only the hero's plate is frozen here; for a perp this case does nothing. As with
            // Blind, a second Freeze leaves the running count as it is.
            if (!owner && plate.isKorvan && !plate.isFrozen) {
                plate.isFrozen = true;
                plate.frozenTurnCount = entry.turnEffectCount;
                if (hero) hero->Freeze();
            }
            break;
        default:
            break;
    }
}

// Expects the last entry of the type to be gone, since it switches marks and flags off without
// looking at effectedList. Calling it while another bleed still runs would hide that bleed's icon.
void SecondaryEffectRules::End(NameplateManager& plate, SecondaryEffectType type) {
    EffectSentences::Ended(plate, type);
    switch (type) {
        case Type::Bleed:
            BleedOff(plate);
            break;
        case Type::Burn:
            Show(plate.burnIcon, false);
            Show(plate.burnEffect, false);
            if (plate.perp) plate.perp->isBurning = false;
            break;
        case Type::DamageReduction:
            plate.hasDamageReduction = false;
            break;
        case Type::PsiDamageReduction:
            plate.hasPsiDamageReduction = false;
            break;
        case Type::AttackDamageIncrease:
            // Resets card damage through the deck manager as a whole, with no amount passed to say
            // how much to take back.
            if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetCardDamage();
            break;
        case Type::Disarm:
            plate.hasBeenDisarmed = false;
            break;
        // Daze, Blind and Freeze end up here, so the flags Activate set for them are not cleared
        // by this method.
        default:
            break;
    }
}

}  // namespace game
