#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// Clamped on reading too: a scene file may hold any number.
float Image::fillAmount() const {
    return Clamp01(fillAmount_);
}

void Image::SetFillAmount(float value) {
    fillAmount_ = Clamp01(value);
}

}  // namespace engine
