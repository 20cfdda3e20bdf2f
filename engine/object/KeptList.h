#pragma once
#include <utility>
#include <vector>

namespace engine {

// A list for work done every frame whose room outlives the use, so that a frame makes no allocation
// once the lists have grown: each use takes the room the last one left, empty. A use begun inside
// another (a call that reaches the same code again) finds none kept and makes its own.
// Tag keeps apart the lists of different callers of the same element type.
template <class T, class Tag>
class KeptList {
public:
    KeptList() : list_(std::move(Spare())) { list_.clear(); }
    ~KeptList() {
        list_.clear();
        Spare() = std::move(list_);
    }
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<T>& Spare() {
        thread_local std::vector<T> spare;
        return spare;
    }
    std::vector<T> list_;
};

}  // namespace engine
