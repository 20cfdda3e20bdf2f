#include "engine/scene/ContentWarmer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/SceneFile.h"

namespace engine {

ContentWarmer::ContentWarmer(const std::string& contentDir, unsigned threads) {
    struct File {
        std::string path;
        std::uintmax_t size;
        void (*parse)(const std::string& path);
    };
    struct Folder {
        const char* name;
        void (*parse)(const std::string& path);
    };
    auto files = std::make_shared<std::vector<File>>();
    for (const Folder folder : {Folder{"/scenes", ParseContentFileAhead}, Folder{"/tables", ParseContentFileAhead},
                                Folder{"/animators", AnimationSystem::ParseControllerAhead}}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(contentDir + folder.name, error)) {
            std::error_code sizeError;
            if (entry.path().extension() == ".json" && entry.is_regular_file(sizeError))
                files->push_back({contentDir + folder.name + "/" + entry.path().filename().string(),
                                  entry.file_size(sizeError), folder.parse});
        }
    }
    std::sort(files->begin(), files->end(), [](const File& a, const File& b) { return a.size > b.size; });
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (unsigned t = 0; t < threads && t < files->size(); ++t)
        threads_.emplace_back([files, next] {
            for (size_t i = (*next)++; i < files->size(); i = (*next)++) (*files)[i].parse((*files)[i].path);
        });
}

ContentWarmer::~ContentWarmer() {
    for (std::thread& t : threads_) t.join();
}

}  // namespace engine
