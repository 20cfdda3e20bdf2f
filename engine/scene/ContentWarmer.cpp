#include "engine/scene/ContentWarmer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/scene/SceneFile.h"

namespace engine {

ContentWarmer::ContentWarmer(const std::string& contentDir, unsigned threads) {
    struct File {
        std::string path;
        std::uintmax_t size;
    };
    auto files = std::make_shared<std::vector<File>>();
    for (const char* folder : {"/scenes", "/tables"}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(contentDir + folder, error)) {
            std::error_code sizeError;
            if (entry.path().extension() == ".json" && entry.is_regular_file(sizeError))
                files->push_back({contentDir + folder + "/" + entry.path().filename().string(), entry.file_size(sizeError)});
        }
    }
    std::sort(files->begin(), files->end(), [](const File& a, const File& b) { return a.size > b.size; });
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (unsigned t = 0; t < threads && t < files->size(); ++t)
        threads_.emplace_back([files, next] {
            for (size_t i = (*next)++; i < files->size(); i = (*next)++) ParseContentFileAhead((*files)[i].path);
        });
}

ContentWarmer::~ContentWarmer() {
    for (std::thread& t : threads_) t.join();
}

}  // namespace engine
