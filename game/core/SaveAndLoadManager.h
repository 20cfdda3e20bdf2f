#pragma once
#include <cstdint>
#include <optional>

#include "engine/loop/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SaveData.h"

namespace game {

// The save manager: the in-memory save record, rebuilt by every save and filled once at start-up, and
// the start-up load's progress and finished flag.
class SaveAndLoadManager : public MonoSingleton<SaveAndLoadManager> {
public:
    static constexpr int32_t kDefaultTraitCardID = 64;  // what a stored trait id of 0 stands for
    static constexpr int32_t kGrenadeCardIDs[] = {36, 61};

    // Run-time state, never scene data: the start-up load fills it, every save rebuilds it.
    SaveData saveData;
    float progress = 0;      // 0 to 1, read by the start-up bar every frame
    bool hasLoaded = false;  // the start-up load has finished; never reset

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("progress", progress);
        v("hasLoaded", hasLoaded);
    }

    // The one way to save: rebuilds the whole record from the player, the loadouts and the card,
    // encounter, daily-task and commendation tables, then writes the file. One bad entry costs only
    // itself: a list entry holding no card is left out, an empty table entry keeps the values saved at
    // its position. A record that cannot be built (a manager missing) is logged, shown as a notice,
    // and leaves saveData and the files as they were. True when the record was built and the file written.
    bool SaveKorvanDeck();

    // Starts the start-up load; hasLoaded turns true when it is done, whatever it found.
    void LoadKorvanDeck();
    engine::Routine LoadingRoutine();

private:
    std::optional<SaveData> BuildSaveData() const;
    // Copies a loaded record into saveData and gives the per-position arrays back to their tables.
    void ApplyLoadedRecord(const SaveData& loaded);
    void UnlockGrenadesOnce();
};

}  // namespace game
