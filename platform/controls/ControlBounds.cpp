/*
 * Stores a new size, then calls Resized, but only if a dimension differs.
 */
#include <tessaline/platform/controls/ControlBounds.h>

namespace tesl {

void ControlBounds::Size(Double width, Double height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Resized();
}

}  // namespace tesl
