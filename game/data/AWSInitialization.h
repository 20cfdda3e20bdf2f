#pragma once
// The start-up update from the data bucket: fetches the version list, then each data file whose
// version there is higher than the built-in copy's, one at a time in the list's order, and hands each
// to the text handler, which applies it. Runs beside the start-up, never holding it: every request is
// answered later, on the main thread, by the cloud storage. Nothing downloaded is kept on the device.
#include <optional>
#include <string>

#include "engine/loop/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/data/CSVReader.h"

namespace game {

class AWSInitialization : public MonoSingleton<AWSInitialization> {
public:
    std::string dataFileVersionFile = "DataFileVersions.csv";
    std::string korvanActionCardsFile = "KorvansActionCards.csv";
    // From the setting "dataBucket".
    std::string S3BucketName;
    ParsedTable dataVersionList;
    ParsedTable newDataList;
    bool connectionWait = true;
    std::optional<std::string> downLoadedData;
    engine::Coroutine getObjectsRoutine;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("dataFileVersionFile", dataFileVersionFile);
        v("korvanActionCardsFile", korvanActionCardsFile);
    }

    void Awake() override;

    // Asks for the object without waiting; the caller raises connectionWait first.
    void GetObject(const std::string& fileName);

private:
    void ObjectReceived(bool ok, std::string text, const std::string& error);
    engine::Routine GetS3Objects();
};

}  // namespace game
