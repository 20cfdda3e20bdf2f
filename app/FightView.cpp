#include "app/FightView.h"

#include <algorithm>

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

std::string Of(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

void Add(std::string& to, const std::string& part) {
    if (part.empty()) return;
    if (!to.empty()) to += " \u00B7 ";
    to += part;
}

// Health falling shows in colour: hurt below two thirds, in danger below a quarter.
Tone HealthTone(const NameplateManager& plate) {
    if (plate.maxHealth <= 0) return Tone::Plain;
    if (plate.healthCount * 4 <= plate.maxHealth) return Tone::Danger;
    if (plate.healthCount * 3 < plate.maxHealth * 2) return Tone::Hurt;
    return Tone::Good;
}

std::string PlateValues(const NameplateManager& plate) {
    std::string values = "HP " + Of(plate.healthCount, plate.maxHealth);
    Add(values, "AR " + Of(plate.armourCount, plate.maxArmour));
    return values;
}

// The running effects a plate lists, each once.
std::string Effects(const NameplateManager& plate) {
    std::string out;
    std::vector<std::string> seen;
    for (const game::SecondaryEffects& e : plate.effectedList) {
        const std::string word = game::EffectSentences::Word(e.secondaryEffectType);
        if (word.empty() || std::find(seen.begin(), seen.end(), word) != seen.end()) continue;
        seen.push_back(word);
        Add(out, word);
    }
    if (plate.isDodging) Add(out, "Dodging");
    return out;
}

std::string NextMove(const game::Move& move) {
    const std::string card = game::FightMessages::MoveName(move);
    return (card.empty() ? "a move" : card) + " in " + std::to_string(move.moveCount) + " s";
}

FightPanel::Fighter HeroLine(const NameplateManager& plate, const game::PlayerCharacterManager& hero) {
    FightPanel::Fighter f;
    f.name = "Korvan";
    f.values = PlateValues(plate);
    if (hero.isDazed) Add(f.values, "Dazed");
    if (hero.isFrozen) Add(f.values, "Frozen");
    if (hero.isBlind) Add(f.values, "Blind");
    if (hero.isConfused) Add(f.values, "Confused");
    if (hero.isCardStolen) Add(f.values, "Robbed");
    Add(f.values, Effects(plate));
    f.tone = HealthTone(plate);
    return f;
}

FightPanel::Fighter PerpLine(const PerpManager& perp) {
    FightPanel::Fighter f;
    f.name = game::FightMessages::Name(&perp);
    if (perp.isCivilian) f.name += " (civilian)";
    const NameplateManager* plate = perp.nameplate.TryGet();
    if (plate) f.values = PlateValues(*plate);
    f.out = perp.isDead || perp.isSubdued;
    if (perp.isDead) {
        Add(f.values, "Dead");
    } else if (perp.isSubdued) {
        Add(f.values, plate && plate->arrestedIcon && plate->arrestedIcon->activeSelf() ? "Arrested" : "Surrendered");
    } else {
        if (!perp.isCivilian) Add(f.values, "courage " + Of(perp.currentCourageCount, perp.maxCourageCount));
        if (perp.isKnockedOut) Add(f.values, "Knocked out");
        if (perp.selectedMove && perp.selectedMove->moveCount >= 0) Add(f.values, NextMove(*perp.selectedMove));
        if (perp.isDazed) Add(f.values, "Dazed");
        if (perp.isBlinded) Add(f.values, "Blind");
        if (plate) Add(f.values, Effects(*plate));
    }
    if (perp.hasClueCard && perp.isSubdued) Add(f.values, "has a clue card");
    f.tone = plate && !f.out ? HealthTone(*plate) : Tone::Plain;
    return f;
}

// The move that lands first, and the sentence for it.
std::string Status(const game::EncounterManager& manager) {
    if (manager.isInterrogating) return "Interrogation: play an interrogation card on the perp.";
    if (manager.gameEnded) return "The fight is over.";
    const game::Move* first = nullptr;
    for (const game::MovePtr& m : manager.moves)
        if (m && m->moveCount >= 0 && (!first || m->moveCount < first->moveCount)) first = m.get();
    std::string next;
    if (first) {
        const std::string card = game::FightMessages::MoveName(*first);
        next = game::FightMessages::Origin(*first) + (card.empty() ? "'s move" : "'s " + card) + " in " +
               std::to_string(first->moveCount) + " s.";
    }
    if (!manager.korvanPlayedCard) return next.empty() ? "Your move." : "Your move. Then " + next;
    return next.empty() ? "" : "Next: " + next;
}
}  // namespace

void FightView::Fill(ScreenSnapshot& snapshot) {
    const game::PlayerCharacterManager* hero = game::PlayerCharacterManager::Instance();
    const NameplateManager* heroPlate = hero ? hero->nameplate.TryGet() : nullptr;
    const game::EncounterManager* manager = game::EncounterManager::Instance();
    FightPanel& panel = snapshot.fight;
    if (!heroPlate || !heroPlate->gameObject()->activeInHierarchy() || !manager) return;
    panel.shown = true;
    panel.fighters.push_back(HeroLine(*heroPlate, *hero));

    // The perps in their order on the screen, left to right; their keys are given in that order.
    std::vector<std::pair<float, const PerpManager*>> perps;
    for (const ScreenElement& e : snapshot.elements)
        if (e.role == Role::Perp && e.object)
            if (const auto* perp = e.object->GetComponent<PerpManager>()) perps.emplace_back(e.Centre().x, perp);
    for (const auto& ref : manager->generatedPerps) {
        const PerpManager* perp = ref.TryGet();
        if (!perp || !perp->gameObject()->activeInHierarchy()) continue;
        if (std::none_of(perps.begin(), perps.end(), [&](const auto& p) { return p.second == perp; }))
            perps.emplace_back(1e9f, perp);  // standing off the screen: after those on it
    }
    std::stable_sort(perps.begin(), perps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [x, perp] : perps) {
        FightPanel::Fighter line = PerpLine(*perp);
        for (const ScreenElement& e : snapshot.elements)
            if (e.role == Role::Perp && e.object == perp->gameObject()) line.key = e.key;
        panel.fighters.push_back(std::move(line));
    }
    for (const ScreenElement& e : snapshot.elements)
        if (e.role == Role::Hero) panel.fighters.front().key = e.key;
    panel.status = Status(*manager);
    const auto& said = game::FightMessages::Lines();
    panel.messages.assign(said.begin(), said.end());
}

}  // namespace app
