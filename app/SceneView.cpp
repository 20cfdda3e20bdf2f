#include "app/SceneView.h"

#include <utility>

namespace app {

const Layout& SceneView::Update(int cols, int rows, const LayoutOptions& options) {
    screen_.Collect(reading_);
    const bool same = cols == cols_ && rows == rows_ && options == options_ && reading_ == snapshot_;
    // The buffers swap roles, so each keeps its room for the next reading.
    std::swap(reading_, snapshot_);
    if (same) return layout_;
    cols_ = cols;
    rows_ = rows;
    options_ = options;
    layout_ = ScreenLayout::LayOut(snapshot_, cols, rows, options);
    ++layouts_;
    return layout_;
}

}  // namespace app
