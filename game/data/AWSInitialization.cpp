/*
 * Runs the start-up data update as a coroutine that turns callback downloads into sequential
 * steps. GetObject starts a request, ObjectReceived stores the result and lowers connectionWait,
 * and GetS3Objects polls that flag once a frame. downLoadedData is shared by all requests, so only
 * one may be in flight at a time.
 */
#include "game/data/AWSInitialization.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/CloudStorage.h"
#include "game/data/CSVFileToUpdate.h"
#include "game/data/DataFileVersions.h"
#include "game/data/ImportRow.h"
#include "game/data/LocalizedTextHandler.h"

namespace game {

void AWSInitialization::Awake() {
    S3BucketName = engine::Settings::GetString("dataBucket");
    // The handle is set while the routine runs, which keeps a repeated Awake from starting a
    // second one over the same members.
    if (!getObjectsRoutine) getObjectsRoutine = StartCoroutine(GetS3Objects());
}

void AWSInitialization::GetObject(const std::string& fileName) {
    // Emptied before the request, so a failed download cannot be mistaken for the previous file's
    // text.
    downLoadedData.reset();
    // The answer may come after this object is gone; the reference tests false then, where a plain
    // this would dangle.
    engine::Ref<AWSInitialization> self(this);
    engine::CloudStorage::Current().GetObjectText(
        S3BucketName, fileName, [self, fileName](bool ok, std::string text, std::string error) {
            if (!self) {
                engine::Log::Warning("AWSInitialization: the answer for " + fileName +
                                     " came after the data update was gone; it is not used");
                return;
            }
            self->ObjectReceived(ok, std::move(text), error);
        });
}

void AWSInitialization::ObjectReceived(bool ok, std::string text, const std::string& error) {
    if (!ok)
        engine::Log::Error(error);
    else
        downLoadedData = std::move(text);
    // Lowered on failure too, otherwise the routine would wait forever; an empty downLoadedData is
    // what tells it of the failure.
    connectionWait = false;
}

engine::Routine AWSInitialization::GetS3Objects() {
    // This first request relies on connectionWait starting out true.
    GetObject(dataFileVersionFile);
    while (connectionWait) co_await engine::NextFrame{};
    if (!downLoadedData) {
        engine::Log::Error("File data is null");
        getObjectsRoutine = {};
        co_return;
    }
    dataVersionList = CSVReader::Read(*downLoadedData);
    co_await engine::EndOfFrame{};

    bool hadCardCreditAndAmountChanged = false;
    bool korvanCardsUpdated = false;
    // The hero cards take the cost arrays they are imported with: a cost table applied after them
    // calls for their import again at the end.
    bool costsAppliedSinceHeroImport = false;
    for (size_t r = 0; r < dataVersionList.size(); ++r) {
        ImportRow row(dataVersionList[r], dataFileVersionFile, r + 1);
        const std::string* name = row.Cell("FileName");
        const std::string* versionCell = row.Cell("Version");
        if (!name || !versionCell) {
            row.Accept();
            continue;
        }
        const std::optional<CSVFileToUpdate> file = DataFileNamed(*name);
        // A name that is not among the known data files is passed over without a message.
        if (!file) continue;
        const std::optional<float> version = ImportRow::ParseDecimal(*versionCell);
        if (!version) {
            row.Problem("\"" + *versionCell + "\" in the column \"Version\" is not a decimal number");
            row.Accept();
            continue;
        }
        const DataFileVersions* builtIn = DataFileVersions::Instance();
        if (!builtIn) {
            engine::Log::Error(
                "AWSInitialization: no DataFileVersions in the loaded scenes; the update stops");
            break;
        }
        // Only a strictly higher version is fetched: with 1.5 built in, a listed 1.5 is skipped
        // and 1.6 is downloaded. Written as a negation, the test also skips a version that is not
        // a number.
        if (!(*version > builtIn->VersionOf(*file))) continue;
        // These two flags record that the list holds a higher version, whether or not the download
        // then succeeds.
        if (*file == CSVFileToUpdate::CardCreditAndAmounts) hadCardCreditAndAmountChanged = true;
        if (*file == CSVFileToUpdate::KorvansActionCards) korvanCardsUpdated = true;

        // Raised before the request, so that it cannot overwrite the lowering done by the answer.
        connectionWait = true;
        GetObject(*name);
        while (connectionWait) co_await engine::NextFrame{};
        // ObjectReceived has logged the error already; the remaining files are still tried.
        if (!downLoadedData) continue;
        newDataList = CSVReader::Read(*downLoadedData);
        co_await engine::EndOfFrame{};
        LocalizedTextHandler* handler = LocalizedTextHandler::Instance();
        if (!handler) {
            engine::Log::Error("AWSInitialization: no LocalizedTextHandler in the loaded scenes; " + *name +
                               " is not applied");
            continue;
        }
        engine::Log::Info("AWSInitialization: applying " + *name + " version " + *versionCell);
        handler->UpdateDataList(std::move(newDataList), *file);
        // Brings the moved-from table back to a known empty state.
        newDataList.clear();
        if (*file == CSVFileToUpdate::CardCreditAndAmounts) costsAppliedSinceHeroImport = true;
        if (*file == CSVFileToUpdate::KorvansActionCards) costsAppliedSinceHeroImport = false;
    }
    co_await engine::EndOfFrame{};
    // With the costs listed before the hero cards, the hero import has used the new costs and
    // nothing is left to do. With the costs after them, or with no newer hero file, the hero cards
    // still hold the old costs and are imported again.
    if (hadCardCreditAndAmountChanged && (!korvanCardsUpdated || costsAppliedSinceHeroImport))
        if (LocalizedTextHandler* handler = LocalizedTextHandler::Instance())
            handler->ImportKorvanCardDatabase();
    getObjectsRoutine = {};
}

}  // namespace game
