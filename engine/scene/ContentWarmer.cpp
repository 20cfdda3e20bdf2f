/*
 * Worker threads share one Work object: the first to arrive lists the files while the others wait,
 * then each takes the next file until none is left. Scenes and tables are parsed straight away,
 * whereas a thread that draws an animator controller sleeps until TypesRegistered sets the flag
 * and wakes it.
 */
#include "engine/scene/ContentWarmer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/SceneFile.h"

namespace engine {

struct ContentWarmer::Work {
    struct File {
        std::string path;
        std::uintmax_t size;
        bool needsTypes;
    };
    std::string contentDir;
    std::once_flag listed;
    std::vector<File> files;
    // Index of the next unclaimed file; the atomic increment gives each file to one thread.
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable typesChanged;
    bool typesRegistered = false;

    // The folders are listed on the first thread, not before the threads start.
    void List() {
        struct Folder {
            const char* name;
            bool needsTypes;
        };
        for (const Folder folder : {Folder{"/scenes", false}, Folder{"/tables", false}, Folder{"/animators", true}}) {
            // With an error code, a folder that cannot be opened yields no entries instead of
            // throwing on the worker thread.
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(contentDir + folder.name, error)) {
                std::error_code sizeError;
                if (entry.path().extension() == ".json" && entry.is_regular_file(sizeError))
                    files.push_back({contentDir + folder.name + "/" + entry.path().filename().string(),
                                     entry.file_size(sizeError), folder.needsTypes});
            }
        }
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.size > b.size; });
    }

    void Run() {
        // Returns only once the listing is complete, so files can then be read without a lock.
        std::call_once(listed, [this] { List(); });
        for (size_t i = next++; i < files.size(); i = next++) {
            const File& file = files[i];
            if (!file.needsTypes) {
                ParseContentFileAhead(file.path);
                continue;
            }
            {
                // The lock is released before parsing, so controllers can be parsed in parallel.
                std::unique_lock lock(mutex);
                typesChanged.wait(lock, [this] { return typesRegistered; });
            }
            AnimationSystem::ParseControllerAhead(file.path);
        }
    }
};

ContentWarmer::ContentWarmer(const std::string& contentDir, unsigned threads) : work_(std::make_shared<Work>()) {
    work_->contentDir = contentDir;
    for (unsigned t = 0; t < threads; ++t) threads_.emplace_back([work = work_] { work->Run(); });
}

unsigned ContentWarmer::DefaultThreads() {
    // May be 0 when unknown, which gives 1 thread; 4 gives 3, and 16 is capped at 4.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

void ContentWarmer::TypesRegistered() {
    {
        const std::lock_guard lock(work_->mutex);
        work_->typesRegistered = true;
    }
    work_->typesChanged.notify_all();
}

ContentWarmer::~ContentWarmer() {
    // Wakes threads still waiting for the types; otherwise join would never return.
    TypesRegistered();
    for (std::thread& t : threads_) t.join();
}

}  // namespace engine
