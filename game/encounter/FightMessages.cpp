/*
 * Keeps one program-wide story of the fight: the recent sentences, a running count and the card
 * names of queued moves. Say adds a line, Lines and Said let a reader poll for news, and the
 * naming helpers turn fighters and moves into words for such sentences. All of it shares one
 * static object that is reached without a lock, so the calls belong on one thread.
 */
#include "game/encounter/FightMessages.h"

#include <algorithm>

#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"

namespace game {

namespace {
struct Story {
    std::deque<std::string> lines;
    uint64_t said = 0;
    // The weak pointers keep no move alive; entries of dead moves are swept out by the next
    // NameMove.
    std::vector<std::pair<std::weak_ptr<Move>, std::string>> moveNames;
};

Story& TheStory() {
    static Story story;
    return story;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // Three names give "A, B and C", two give "A and B".
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}
}  // namespace

void FightMessages::Say(std::string line) {
    Story& s = TheStory();
    s.lines.push_back(std::move(line));
    // Not lowered when old lines drop out: after 250 lines it is 250 while 200 are kept.
    ++s.said;
    while (s.lines.size() > kKept) s.lines.pop_front();
}

// The count of lines said is left alone, so a reader comparing it with an earlier value does not
// see it fall.
void FightMessages::Clear() {
    Story& s = TheStory();
    s.lines.clear();
    s.moveNames.clear();
}

const std::deque<std::string>& FightMessages::Lines() { return TheStory().lines; }

uint64_t FightMessages::Said() { return TheStory().said; }

void FightMessages::NameMove(const MovePtr& move, std::string cardName) {
    if (!move) return;
    auto& names = TheStory().moveNames;
    std::erase_if(names, [](const auto& entry) { return entry.first.expired(); });
    names.emplace_back(move, std::move(cardName));
}

namespace {
// These are returned by reference, so they must outlive the call.
const std::string kNone;
const std::string kKorvan = "Korvan";
const std::string kSomePerp = "a perp";
}  // namespace

const std::string& FightMessages::MoveName(const Move& move) {
    // Moves are matched by address. A dead entry locks to null, so a new move at a reused address
    // cannot take its name.
    for (const auto& [weak, name] : TheStory().moveNames)
        if (const MovePtr held = weak.lock(); held.get() == &move) return name;
    return kNone;
}

const std::string& FightMessages::Name(const PerpManager* perp) {
    if (!perp) return kSomePerp;
    if (!perp->thisPerpName.empty()) return perp->thisPerpName;
    if (perp->perp && !perp->perp->perpName.empty()) return perp->perp->perpName;
    return kSomePerp;
}

const std::string& FightMessages::Name(const NameplateManager& plate) {
    return plate.isKorvan ? kKorvan : Name(plate.perp.TryGet());
}

const std::string& FightMessages::Origin(const Move& move) {
    if (move.FromHero()) return kKorvan;
    return Name(move.originPerp.TryGet());
}

std::string FightMessages::Targets(const Move& move) {
    if (move.targetPlayer.IsSet()) return "Korvan";
    std::vector<std::string> names;
    if (move.selectedPerps)
        for (const auto& ref : *move.selectedPerps)
            if (const PerpManager* perp = ref.TryGet()) names.push_back(Name(perp));
    // The single target is named only when the selection gave no name.
    if (names.empty() && move.targetPerp) names.push_back(Name(move.targetPerp.TryGet()));
    return names.empty() ? "no one" : JoinNames(names);
}

}  // namespace game
