#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class CommendationDatabase;
class Player;

// The gold marks on the menu while some commendation is met and not yet collected, listed or not.
class MissionsButtonChecks : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goldenObj;
    engine::Ref<engine::GameObject> goldenMissionsKorvanMenuObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("goldenObj", goldenObj);
        v("goldenMissionsKorvanMenuObj", goldenMissionsKorvanMenuObj);
    }

    void LateUpdate() override { CheckForGoldenObj(); }
    void CheckForGoldenObj();

private:
    // The counters move every fight, the goals only when one is collected or a save loads: each frame
    // compares the counters with the lowest uncollected target of their kind, worked out again only
    // after a change to the table.
    void WorkOutTargets(const CommendationDatabase& database, const Player& player);
    std::vector<std::pair<const int*, int>> targets_;  // a counter and the lowest target it meets
    const CommendationDatabase* checkedDatabase_ = nullptr;
    const Player* checkedPlayer_ = nullptr;
    const void* checkedRecords_ = nullptr;
    size_t checkedCount_ = 0;
    uint64_t checkedChanges_ = 0;
};

}  // namespace game
