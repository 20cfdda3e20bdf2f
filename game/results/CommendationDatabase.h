#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/results/BaseCommendation.h"

namespace game {

// The table of long-term goals. A goal's position in `commendations` is the save's key for its two
// flags: new goals go at the end, and goals are never reordered.
class CommendationDatabase : public MonoSingleton<CommendationDatabase> {
public:
    std::vector<std::shared_ptr<BaseCommendation>> commendations;
    // Counts the changes to the goals' collected flags, so that the marks worked out from them are worked
    // out again only after one. Whatever writes those flags calls CommendationsChanged.
    uint64_t commendationChanges = 0;
    void CommendationsChanged() { ++commendationChanges; }
    static void NoteCommendationsChanged() {
        if (CommendationDatabase* goals = Instance()) goals->CommendationsChanged();
    }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("commendations", commendations);
    }

    void Awake() override;
    // The first goal with that id; empty when none.
    std::shared_ptr<BaseCommendation> FindByID(int id16) const;
    // The goal's id when the table holds that very record, else -1.
    int FindCommendationID(const std::shared_ptr<BaseCommendation>& record) const;
    // A new list of the table's own goals of that kind, in table order.
    std::vector<std::shared_ptr<BaseCommendation>> GetCommendationsByType(CommendationType type) const;
};

}  // namespace game
