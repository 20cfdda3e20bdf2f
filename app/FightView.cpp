/*
 * Builds the text panel of a fight inside a screen snapshot. Fill decides whether there is a fight
 * to show, lines up the perps, then has HeroLine and PerpLine fill one row per fighter, Status the
 * sentence about what comes next, and Messages the log. Touch keys are copied from the snapshot's
 * elements as they stand, so keys have to be assigned before Fill runs. The list of perps and the
 * converted messages live in function statics that carry over from one call to the next, with no
 * lock around them.
 */
#include "app/FightView.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/platform/PrintableText.h"
#include "game/combat/EffectSentences.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/PlayerCharacterManager.h"

namespace app {

namespace {
using game::NameplateManager;
using game::PerpManager;

// The panel's lines are written in place, every frame: they append to strings that keep their room.
void Number(std::string& to, int value) {
    // Sixteen characters hold the longest int, "-2147483648" with its eleven; to_chars writes no
    // terminating zero, so the length comes from the end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    to.append(digits, static_cast<size_t>(end - digits));
}

// The dot goes between parts and not before the first, so a line has to be cleared before its
// first part is added.
void Separate(std::string& to) {
    if (!to.empty()) to += " \u00B7 ";
}

// An empty part adds neither text nor dot, so callers can pass a word that may be empty.
void Add(std::string& to, std::string_view part) {
    if (part.empty()) return;
    Separate(to);
    to += part;
}

// A content's text (a card's or a perp's name), only as printable text.
void AppendPrintable(std::string& to, std::string_view text) {
    // Plain means bytes 0x20 to 0x7E. Such text is appended directly; a control character or a
    // byte of a UTF-8 sequence sends the whole text through PrintableText, which costs a temporary
    // string.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7F;
    });
    if (plain)
        to += text;
    else
        to += engine::PrintableText(text, engine::LineBreaks::Escape);
}

// The word brings its own trailing space: "HP ", 12 and 20 give "HP 12/20".
void AddOf(std::string& to, std::string_view word, int value, int max) {
    Separate(to);
    to += word;
    Number(to, value);
    to += '/';
    Number(to, max);
}

// Health falling shows in colour: hurt below two thirds, in danger below a quarter.
Tone HealthTone(const NameplateManager& plate) {
    // Without a maximum there is no share to judge, so the line keeps the plain tone.
    if (plate.maxHealth <= 0) return Tone::Plain;
    // Multiplying instead of dividing avoids rounding. With a maximum of 100, 25 is already Danger
    // (100 <= 100), 66 is Hurt (198 < 200) and 67 is Good (201).
    if (plate.healthCount * 4 <= plate.maxHealth) return Tone::Danger;
    if (plate.healthCount * 3 < plate.maxHealth * 2) return Tone::Hurt;
    return Tone::Good;
}

void PlateValues(std::string& to, const NameplateManager& plate) {
    AddOf(to, "HP ", plate.healthCount, plate.maxHealth);
    AddOf(to, "AR ", plate.armourCount, plate.maxArmour);
}

// The running effects a plate lists, each once.
void Effects(std::string& to, const NameplateManager& plate) {
    const auto& list = plate.effectedList;
    for (size_t i = 0; i < list.size(); ++i) {
        // Repeats are found by the word shown, not by the effect's type, so two types that share a
        // word appear once. Looking back through the list needs no set and no allocation.
        const std::string_view word = game::EffectSentences::Word(list[i].secondaryEffectType);
        bool before = false;
        for (size_t j = 0; j < i && !before; ++j)
            before = game::EffectSentences::Word(list[j].secondaryEffectType) == word;
        if (!before) Add(to, word);
    }
    if (plate.isDodging) Add(to, "Dodging");
}

// Gives, for example, "Punch in 3 s", or "a move in 3 s" when the move has no name. The dot is
// placed by hand because the part is built in pieces.
void NextMove(std::string& to, const game::Move& move) {
    const std::string& card = game::FightMessages::MoveName(move);
    Separate(to);
    AppendPrintable(to, card.empty() ? "a move" : card);
    to += " in ";
    Number(to, move.moveCount);
    to += " s";
}

// The row may still hold another fighter's values from the last frame, so name, values, tone and
// out are all set again here; the key is left to Fill.
void HeroLine(FightPanel::Fighter& f, const NameplateManager& plate, const game::PlayerCharacterManager& hero) {
    f.name = "Korvan";
    f.values.clear();
    PlateValues(f.values, plate);
    if (hero.isDazed) Add(f.values, "Dazed");
    if (hero.isFrozen) Add(f.values, "Frozen");
    if (hero.isBlind) Add(f.values, "Blind");
    if (hero.isConfused) Add(f.values, "Confused");
    if (hero.isCardStolen) Add(f.values, "Robbed");
    Effects(f.values, plate);
    f.tone = HealthTone(plate);
    f.out = false;
}

void PerpLine(FightPanel::Fighter& f, const PerpManager& perp) {
    engine::AssignPrintable(f.name, game::FightMessages::Name(&perp), engine::LineBreaks::Escape);
    if (perp.isCivilian) f.name += " (civilian)";
    f.values.clear();
    // A perp may have no plate: the row then has no HP, AR or effects, and its tone starts from
    // Plain.
    const NameplateManager* plate = perp.nameplate.TryGet();
    if (plate) PlateValues(f.values, *plate);
    f.out = perp.isDead || perp.isSubdued;
    // A negative count means the move is not pending: it is neither listed nor able to turn the
    // row to Danger.
    const game::Move* next = perp.selectedMove && perp.selectedMove->moveCount >= 0 ? perp.selectedMove.get() : nullptr;
    // Dead is tested before subdued, so a perp with both flags reads as "Dead". Courage, the next
    // move and the effects are left out for either.
    if (perp.isDead) {
        Add(f.values, "Dead");
    } else if (perp.isSubdued) {
        // The arrest is read from the plate's icon: without a plate, or with the icon inactive, a
        // subdued perp reads as "Surrendered".
        Add(f.values, plate && plate->arrestedIcon && plate->arrestedIcon->activeSelf() ? "Arrested" : "Surrendered");
    } else {
        if (!perp.isCivilian) AddOf(f.values, "courage ", perp.currentCourageCount, perp.maxCourageCount);
        if (perp.isKnockedOut) Add(f.values, "Knocked out");
        if (next) NextMove(f.values, *next);
        if (perp.isDazed) Add(f.values, "Dazed");
        if (perp.isBlinded) Add(f.values, "Blind");
        if (plate) Effects(f.values, *plate);
    }
    if (perp.hasClueCard && perp.isSubdued) Add(f.values, "has a clue card");
    f.tone = plate && !f.out ? HealthTone(*plate) : Tone::Plain;
    // A move about to land outweighs the health's colour.
    if (!f.out && next && next->moveCount <= 1 && !perp.isCivilian) f.tone = Tone::Danger;
}

// The move that lands first, and the sentence for it.
void Status(std::string& to, const game::EncounterManager& manager) {
    to.clear();
    // Interrogation is tested before the end of the fight, so its prompt wins when both flags are
    // set.
    if (manager.isInterrogating) {
        to = "Interrogation: play an interrogation card on the perp.";
        return;
    }
    if (manager.gameEnded) {
        to = "The fight is over.";
        return;
    }
    if (!manager.korvanPlayedCard) to = "Your move: a card's key, then its target's.";
    const game::Move* first = nullptr;
    // The strict comparison keeps the earlier of two equal moves: counts 4, -1, 2, 2 choose the
    // third entry. Null entries and negative counts are passed over.
    for (const game::MovePtr& m : manager.moves)
        if (m && m->moveCount >= 0 && (!first || m->moveCount < first->moveCount)) first = m.get();
    if (!first) return;
    if (!to.empty()) to += ' ';
    to += "Next: ";
    AppendPrintable(to, game::FightMessages::Origin(*first));
    const std::string& card = game::FightMessages::MoveName(*first);
    // A nameless move reads "'s move in 2 s."; the empty name appended next adds nothing.
    to += card.empty() ? "'s move" : "'s ";
    AppendPrintable(to, card);
    to += " in ";
    Number(to, first->moveCount);
    to += " s.";
}

// The fight's messages as the panel shows them, made again only when a new one has been said.
std::shared_ptr<const std::vector<std::string>> Messages() {
    static std::shared_ptr<const std::vector<std::string>> shown;
    static uint64_t said = 0;
    static size_t count = 0;
    const auto& lines = game::FightMessages::Lines();
    // The size is compared as well as the running number, so a list whose length changed without a
    // new message is converted again too.
    if (shown && said == game::FightMessages::Said() && count == lines.size()) return shown;
    // A new vector is made rather than the old one changed, because snapshots that still share the
    // old one must keep reading it undisturbed.
    auto made = std::make_shared<std::vector<std::string>>();
    made->reserve(lines.size());
    for (const std::string& line : lines) made->push_back(engine::PrintableText(line, engine::LineBreaks::Escape));
    said = game::FightMessages::Said();
    count = lines.size();
    return shown = std::move(made);
}
}  // namespace

void FightView::Fill(ScreenSnapshot& snapshot) {
    FightPanel& panel = snapshot.fight;
    const game::PlayerCharacterManager* hero = game::PlayerCharacterManager::Instance();
    const NameplateManager* heroPlate = hero ? hero->nameplate.TryGet() : nullptr;
    const game::EncounterManager* manager = game::EncounterManager::Instance();
    // The hero's plate must be active in the scene and an encounter manager must exist; the code
    // below dereferences hero, heroPlate and manager relying on this test.
    panel.shown = heroPlate && heroPlate->gameObject()->activeInHierarchy() && manager;
    if (!panel.shown) {
        panel.fighters.clear();
        panel.status.clear();
        panel.messages.reset();
        return;
    }

    // The perps in their order on the screen, left to right; their keys are given in that order.
    struct Standing {
        float x;
        const PerpManager* perp;
        // Points into snapshot.elements, or is null for a perp that has no element; it holds only
        // as long as the elements are not moved, which is why the list is cleared at the start of
        // the next call.
        const std::string* key;
    };
    static std::vector<Standing> perps;
    perps.clear();
    for (const ScreenElement& e : snapshot.elements)
        if (e.role == Role::Perp && e.object)
            if (const auto* perp = e.object->GetComponent<PerpManager>()) perps.push_back({e.Centre().x, perp, &e.key});
    // Perps that are active but have no element on the screen still get a row, without a key.
    // Their x of 1e9 sorts them last, and the strict comparison in the sort keeps them in the
    // manager's order.
    for (const auto& ref : manager->generatedPerps) {
        const PerpManager* perp = ref.TryGet();
        if (!perp || !perp->gameObject()->activeInHierarchy()) continue;
        if (std::none_of(perps.begin(), perps.end(), [&](const Standing& p) { return p.perp == perp; }))
            perps.push_back({1e9f, perp, nullptr});  // standing off the screen: after those on it
    }
    // A few perps: a stable insertion sort, which needs no room of its own.
    for (size_t i = 1; i < perps.size(); ++i)
        for (size_t j = i; j > 0 && perps[j].x < perps[j - 1].x; --j) std::swap(perps[j], perps[j - 1]);

    // Row 0 is the hero's and perp i has row i + 1. Resizing keeps the rows that remain, with
    // their strings' room, so old contents stay until they are overwritten below.
    panel.fighters.resize(1 + perps.size());
    HeroLine(panel.fighters.front(), *heroPlate, *hero);
    panel.fighters.front().key.clear();
    for (const ScreenElement& e : snapshot.elements)
        if (e.role == Role::Hero) panel.fighters.front().key = e.key;
    for (size_t i = 0; i < perps.size(); ++i) {
        FightPanel::Fighter& line = panel.fighters[i + 1];
        PerpLine(line, *perps[i].perp);
        if (perps[i].key)
            line.key = *perps[i].key;
        else
            line.key.clear();
    }
    Status(panel.status, *manager);
    panel.messages = Messages();
}

}  // namespace app
