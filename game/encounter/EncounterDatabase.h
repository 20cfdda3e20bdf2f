#pragma once
#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/encounter/BaseEncounter.h"

namespace game {

// Every story chapter, in save order: a chapter's position is its index in the save's per-chapter
// arrays, so new chapters go at the end. Lookups hand out the table's own records.
class EncounterDatabase : public MonoSingleton<EncounterDatabase> {
public:
    std::vector<std::shared_ptr<BaseEncounter>> encounters;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("encounters", encounters);
    }

    void Awake() override;

    // The first chapter with that id; null when there is none.
    std::shared_ptr<BaseEncounter> FindByID(int id16) const;
    // The chapter's id when the table holds that very record, else -1.
    int FindEncounterID(const std::shared_ptr<BaseEncounter>& encounter) const;
    // A new list of the chapters of that type, in table order.
    std::vector<std::shared_ptr<BaseEncounter>> GetEncountersByType(EncounterType encounterType) const;
};

}  // namespace game
