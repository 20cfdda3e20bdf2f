/*
 * Turns a secondary effect into words for the player, from one constant table keyed by effect
 * type. Started and Ended look up the row, put a fighter's name before its text and hand the
 * sentence to FightMessages::Say, while Word returns the short status word. A type without a row
 * is silent in all three. No state is kept between calls.
 */
#include "game/combat/EffectSentences.h"

#include <array>
#include <string_view>

#include "game/combat/NameplateManager.h"
#include "game/encounter/FightMessages.h"

namespace game {

namespace {
using Type = SecondaryEffectType;

// Whose the effect is: the fighter hit, or the one whose move it came with (buffs and immunities).
enum class Subject { Hit, Mover };

struct Row {
    Type type;
    Subject subject;
    std::string_view started;  // after the subject's name; {t} the turns, {a} the amount
    std::string_view ended;    // after the subject's name; empty: not told
    std::string_view word;     // in the panel's status
};

// Found by type, so the order of the rows does not matter. A row whose texts are all empty, such
// as Recover, has the same result as no row.
constexpr std::array kRows = {
    Row{Type::MeleeAdvantage, Subject::Mover, "gains the advantage in melee", "", ""},
    Row{Type::ProjectileAdvantage, Subject::Mover, "gains the advantage with guns", "", ""},
    Row{Type::Bleed, Subject::Hit, "is bleeding ({a} a turn)", "stops bleeding", "Bleeding"},
    Row{Type::Burn, Subject::Hit, "is burning ({a} a turn)", "stops burning", "Burning"},
    Row{Type::Daze, Subject::Hit, "is dazed", "", ""},
    Row{Type::PsiDaze, Subject::Hit, "is dazed by a psychic blast", "", ""},
    Row{Type::Recover, Subject::Hit, "", "", ""},
    Row{Type::DamageReduction, Subject::Hit, "", "loses the damage shield", "Shielded"},
    Row{Type::AttackDamageIncrease, Subject::Hit, "", "", ""},
    Row{Type::PsiDamageReduction, Subject::Hit, "", "loses the psychic shield", "Psi shielded"},
    Row{Type::Disarm, Subject::Hit, "is disarmed", "is armed again", "Disarmed"},
    Row{Type::Interrupt, Subject::Hit, "is interrupted: the move starts over", "", ""},
    Row{Type::CriticalHit, Subject::Hit, "takes a critical hit", "", ""},
    Row{Type::AttackUp, Subject::Mover, "hits {a} % harder", "", ""},
    Row{Type::CourageDown, Subject::Hit, "loses heart ({a} courage)", "", ""},
    Row{Type::Weaken, Subject::Hit, "is weakened: the next move does {a} % less", "", ""},
    Row{Type::Blind, Subject::Hit, "is blinded", "can see again", "Blind"},
    Row{Type::Wound, Subject::Hit, "is wounded: slower for {t} moves", "", ""},
    Row{Type::Freeze, Subject::Hit, "is frozen", "thaws", "Frozen"},
    Row{Type::Ricochet, Subject::Hit, "", "", ""},
    Row{Type::CourageUp, Subject::Mover, "finds new courage", "", ""},
    Row{Type::RemoveBleed, Subject::Mover, "stops the bleeding", "", ""},
    Row{Type::MissChanceDown, Subject::Mover, "takes careful aim", "", ""},
    Row{Type::Confusion, Subject::Hit, "is confused for {t} turns", "", ""},
    Row{Type::Thief, Subject::Hit, "is robbed: cards are taken for {t} turns", "", ""},
    Row{Type::PsychicImmune, Subject::Mover, "is immune to psychic attacks", "", ""},
    Row{Type::StunImmune, Subject::Mover, "is immune to stuns", "", ""},
    Row{Type::FireImmune, Subject::Mover, "is immune to fire", "", ""},
    Row{Type::SecondaryImmune, Subject::Mover, "is immune to side effects", "", ""},
};

const Row* Find(Type type) {
    for (const Row& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

// Puts the turn count in place of {t} and the amount in place of a braced character other than t.
// "is bleeding ({a} a turn)" with a damageOverTime of 5 becomes "is bleeding (5 a turn)".
std::string Fill(std::string_view pattern, const SecondaryEffects& entry) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Two more characters must follow the brace; one nearer the end is copied as plain text,
        // so nothing is read past the pattern.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            out += std::to_string(pattern[i + 1] == 't' ? entry.turnEffectCount : entry.damageOverTime);
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
}  // namespace

void EffectSentences::Started(const NameplateManager& plate, const SecondaryEffects& entry, const Move& move,
                              bool blocked) {
    const Row* row = Find(entry.secondaryEffectType);
    if (!row || row->started.empty()) return;
    // The mover's name comes from the move, because the plate is that of the fighter the effect
    // was rolled on.
    const std::string who = row->subject == Subject::Mover ? FightMessages::Origin(move) : FightMessages::Name(plate);
    // The check for an empty text comes first, so a blocked effect whose start is not told, such
    // as DamageReduction, stays silent too.
    if (blocked) {
        FightMessages::Say(who + " shrugs it off: immune.");
        return;
    }
    FightMessages::Say(who + " " + Fill(row->started, entry) + ".");
}

void EffectSentences::Ended(const NameplateManager& plate, SecondaryEffectType type) {
    const Row* row = Find(type);
    // The name is the plate's whatever the row's subject; the rows that have an ending text are
    // all Subject::Hit.
    if (row && !row->ended.empty()) FightMessages::Say(FightMessages::Name(plate) + " " + std::string(row->ended) + ".");
}

std::string_view EffectSentences::Word(SecondaryEffectType type) {
    const Row* row = Find(type);
    // The view points at a string literal of the table, so it stays valid after the call.
    return row ? row->word : std::string_view();
}

}  // namespace game
