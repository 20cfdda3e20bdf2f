#pragma once
#include "app/ScreenCollector.h"
#include "app/ScreenLayout.h"

namespace app {

// The scene as the terminal screen draws it: read every frame, laid out again only when what it shows,
// the grid's size or the layout's options changed, so a frame in which nothing changed costs a reading
// and a comparison.
class SceneView {
public:
    explicit SceneView(ScreenCollector& screen) : screen_(screen) {}

    const Layout& Update(int cols, int rows, const LayoutOptions& options);
    // What the last Update read.
    const ScreenSnapshot& snapshot() const { return snapshot_; }
    // How many times it laid the screen out.
    int layouts() const { return layouts_; }

private:
    ScreenCollector& screen_;
    ScreenSnapshot snapshot_;
    Layout layout_;
    int cols_ = -1, rows_ = -1;
    LayoutOptions options_;
    int layouts_ = 0;
    ScreenSnapshot reading_;  // the new reading, compared with the last
};

}  // namespace app
