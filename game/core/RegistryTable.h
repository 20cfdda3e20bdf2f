#pragma once
// Tables of one kind that may be loaded side by side (perps, perp decks, the armoury, perp art...). Each
// table has its own databaseID, and a record is named across all of them by a global id:
// (databaseID << 16) | record id. The derived table T names its record list through Records().
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Record ids that cannot be told apart by a lookup: empty entries, repeats, and (for tables named by
// global id) ids that do not fit the low 16 bits. Each gets one log line; the records stay as they are.
template <class Record>
void LogBadRecordIds(const std::string& table, const std::vector<std::shared_ptr<Record>>& records,
                     bool sixteenBitIds) {
    std::set<int> seen;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        if (!r) {
            engine::Log::Error(table + ": entry " + std::to_string(i) + " is empty");
            continue;
        }
        if (!seen.insert(r->id).second)
            engine::Log::Error(table + ": id " + std::to_string(r->id) +
                               " is used twice; lookups find the first");
        if (sixteenBitIds && (r->id < 0 || r->id > 0xFFFF))
            engine::Log::Error(table + ": id " + std::to_string(r->id) +
                               " is outside 0 to 65535 and has no global id");
    }
}

template <class T, class Record>
class RegistryTable : public MonoSingleton<T> {
public:
    using RecordPtr = std::shared_ptr<Record>;

    // Every loaded, enabled table of this kind, as last found; looked up again once marked dirty.
    static inline std::vector<engine::Ref<T>> mList;
    static inline bool mIsDirty = true;

    int databaseID = 0;

    static int GlobalId(int databaseId, int itemId) {
        return static_cast<int32_t>((static_cast<uint32_t>(databaseId) << 16) |
                                    static_cast<uint32_t>(itemId));
    }
    // The shift keeps the sign: a negative global id names a negative table id.
    static int DatabaseIdOf(int globalId) { return globalId >> 16; }
    static int ItemIdOf(int globalId) { return globalId & 0xFFFF; }

    static const std::vector<engine::Ref<T>>& list() {
        bool stale = mIsDirty;
        for (const auto& t : mList) stale = stale || !t;  // a destroyed table is never served
        if (stale) {
            mIsDirty = false;
            mList.clear();
            if (engine::Engine::TryCurrent())
                for (T* t : engine::FindObjectsOfType<T>())
                    if (t->isActiveAndEnabled()) mList.emplace_back(t);
        }
        return mList;
    }

    // The first record of this table with that id (the low half of a global id).
    RecordPtr GetItem(int id) const {
        for (const auto& r : Self().Records())
            if (r && r->id == id) return r;
        return nullptr;
    }

    static T* GetDatabase(int databaseId) {
        for (const auto& t : list())
            if (t && t->databaseID == databaseId) return t.Get();
        return nullptr;
    }

    // -1 when no loaded table has that id.
    static int GetDatabaseItemCount(int databaseId) {
        T* t = GetDatabase(databaseId);
        return t ? static_cast<int>(t->Records().size()) : -1;
    }

    static RecordPtr FindByID(int globalId) {
        T* t = GetDatabase(DatabaseIdOf(globalId));
        return t ? t->GetItem(ItemIdOf(globalId)) : nullptr;
    }

    // The global id of that very record in the first table holding it; -1 when none does, or when its
    // id does not fit the low 16 bits (the number would name another record).
    static int FindItemID(const Record* record) {
        if (!record) return -1;
        for (const auto& t : list()) {
            if (!t) continue;
            for (const auto& r : t->Records()) {
                if (r.get() != record) continue;
                if (r->id < 0 || r->id > 0xFFFF) return -1;
                return GlobalId(t->databaseID, r->id);
            }
        }
        return -1;
    }
    static int FindItemID(const RecordPtr& record) { return FindItemID(record.get()); }

    // A table that needs its own Awake calls this one from it.
    void Awake() override {
        const std::string& typeName = this->Type().name;
        LogBadRecordIds(
            (typeName.empty() ? std::string("table") : typeName) + " " + std::to_string(databaseID),
            Self().Records(), true);
    }
    void OnEnable() override { mIsDirty = true; }
    void OnDisable() override { mIsDirty = true; }

protected:
    // Every record of every table that satisfies pred: tables in list order, records in table order.
    template <class Pred>
    static std::vector<RecordPtr> ItemsWhere(Pred pred) {
        std::vector<RecordPtr> out;
        for (const auto& t : list()) {
            if (!t) continue;
            for (const auto& r : t->Records())
                if (r && pred(*r)) out.push_back(r);
        }
        return out;
    }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

}  // namespace game
