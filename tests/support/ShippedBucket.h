#pragma once
// The data bucket as it stands when nothing newer than the shipped data files is in it: the shipped
// version list alone, in a local folder, as the cloud storage of the engine. A world that loads the
// shipped scene "Data" for many frames installs it, since the data update asks the bucket at once.
#include <filesystem>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/platform/services/LocalCloudStorage.h"
#include "engine/platform/services/Services.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

struct ShippedBucket {
    TempFolder folder;

    explicit ShippedBucket(engine::Engine& engine, const std::string& bucket = "korvan-data") {
        std::filesystem::create_directories(folder.Path() / bucket);
        std::filesystem::copy_file(std::string(KORVAN_CONTENT_DIR) + "/data/DataFileVersions.csv",
                                   folder.Path() / bucket / "DataFileVersions.csv");
        engine::LocalCloudStorage::Config config;
        config.root = folder.Path().string();
        engine.GetSystem<engine::Services>().Install(
            std::make_unique<engine::LocalCloudStorage>(engine, config));
    }
};

}  // namespace testsupport
