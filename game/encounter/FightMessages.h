#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/encounter/Move.h"

namespace game {

class NameplateManager;
class PerpManager;

// What happens in a fight, told in sentences. The phone shows it by animations, floating numbers and
// icons; a text screen cannot, so the fight says it here and the terminal keeps the history on screen.
// Nothing in the game reads it back, and nothing said here changes the fight or its battle log.
class FightMessages {
public:
    static constexpr size_t kKept = 200;

    static void Say(std::string line);
    // A new fight starts with none.
    static void Clear();
    static const std::deque<std::string>& Lines();
    // Lines said since the program started: the front end tells new ones from old by it.
    static uint64_t Said();

    // The card a queued move was made from, known for as long as the move lives.
    static void NameMove(const MovePtr& move, std::string cardName);
    // Empty when the move's card is not known.
    static const std::string& MoveName(const Move& move);

    // How a fighter is named in a sentence: the hero as "Korvan", a perp by its name.
    static const std::string& Name(const PerpManager* perp);
    static const std::string& Name(const NameplateManager& plate);
    // Who a move comes from and whom it aims at.
    static const std::string& Origin(const Move& move);
    static std::string Targets(const Move& move);
};

}  // namespace game
