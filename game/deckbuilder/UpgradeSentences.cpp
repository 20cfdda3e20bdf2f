/*
 * Turns a card's level row into the words shown for it by looking its effect types up in two
 * constant tables. One table pairs a secondary effect type with a sentence pattern, which is
 * filled from the row's numbers; the other pairs a main effect type with a short name. Both
 * lookups scan from the top and stop at the first match, and each has its own answer for a type
 * that has no entry.
 */
#include "game/deckbuilder/UpgradeSentences.h"

#include "engine/platform/Format.h"
#include "engine/reflect/EnumNames.h"

namespace game {

namespace {

// {0} the chance in percent, {1} the amount, {2} the turns, {3} the effect's name.
struct Sentence {
    SecondaryEffectType type;
    const char* pattern;
};
// Each pattern uses only the placeholders it needs, though all four values are passed for every
// one. Daze takes its number of moves from {1}, so it comes from damageOverTime and not from
// turnEffectCount.
constexpr Sentence kSentences[] = {
    {SecondaryEffectType::MeleeAdvantage, "{0}% chance to gain Advantage on Melee attacks"},
    {SecondaryEffectType::Bleed, "{0}% chance to do {1} {3} damage for {2} moves"},
    {SecondaryEffectType::Burn, "{0}% chance to do {1} {3} damage for {2} moves"},
    {SecondaryEffectType::Daze, "{0}% chance to Daze the target for {1} moves"},
    {SecondaryEffectType::Recover, "{0}% chance to Recover {1}"},
    {SecondaryEffectType::Disarm,
     "{0}% chance to Disarm the target and remove all cards currently in their hand"},
    {SecondaryEffectType::Interrupt,
     "{0}% chance to Interrupt target's attack and set it back to its maximum move count"},
    {SecondaryEffectType::CriticalHit,
     "{0}% chance to gain a Critical Hit and neutralize the target instantly"},
    {SecondaryEffectType::AttackUp, "{0}% chance to get Attack Up on all other cards in hand by {1}%"},
    {SecondaryEffectType::CourageDown,
     "{0}% chance to Dishearten the target and decrease their courage by {1}"},
    {SecondaryEffectType::Weaken,
     "{0}% chance to Weaken the target and decrease the damage of the their next attack by {1}%"},
    {SecondaryEffectType::Blind,
     "{0}% chance to Blind the target and double the likelihood that their next attack will miss"},
    {SecondaryEffectType::Wound,
     "{0}% chance to Wound the target and increase their move count by {1} moves for {2}turns"},
    {SecondaryEffectType::ProjectileAdvantage, "{0}% chance to gain Advantage on Projectile attacks"},
};

struct EffectName {
    CardEffect::EffectType type;
    const char* name;
};
// Several types may share a name: Damage, PsiDamage and ArmourPiercing all read "Damage".
constexpr EffectName kEffectNames[] = {
    {CardEffect::EffectType::Armour, "Armour"},    {CardEffect::EffectType::Damage, "Damage"},
    {CardEffect::EffectType::PsiDamage, "Damage"}, {CardEffect::EffectType::ArmourPiercing, "Damage"},
    {CardEffect::EffectType::Dodge, "Dodge"},      {CardEffect::EffectType::Health, "Heal"},
    {CardEffect::EffectType::Special, "Arrest"},   {CardEffect::EffectType::Courage, "Courage"},
};

}  // namespace

std::string UpgradeSentences::SecondaryEffect(const CardLevel* row) {
    if (!row || row->secondaryEffects.empty()) return "No Secondary Effect";
    // Only the first effect is described, and the empty check above is what makes front() valid
    // here.
    const SecondaryEffects& e = row->secondaryEffects.front();
    // For Recover, an effectPercentage of 20 and a damageOverTime of 5 give "20% chance to Recover
    // 5".
    for (const Sentence& s : kSentences)
        if (s.type == e.secondaryEffectType)
            return engine::Format(s.pattern, e.effectPercentage, e.damageOverTime, e.turnEffectCount,
                                  engine::EnumName(e.secondaryEffectType));
    // Reached when the type has no entry in kSentences, so a new effect type shows this until a
    // pattern is added.
    return "This secondary effect has no description yet";
}

std::optional<std::string> UpgradeSentences::MainEffectName(CardEffect::EffectType type) {
    for (const EffectName& n : kEffectNames)
        if (n.type == type) return n.name;
    return std::nullopt;
}

}  // namespace game
