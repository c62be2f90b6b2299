/*
 * Numbers the boxes from 1 with an atomic counter, so boxes created on different threads draw
 * different handles.
 */
#include <tessaline/platform/controls/PictureBox.h>

#include <atomic>

namespace tesl {
namespace {

std::atomic<Long> lastHandle{0};

}  // namespace

PictureBox::PictureBox(Double left, Double top, Double width, Double height)
    : Control(left, top, width, height), handle_(++lastHandle) {}

}  // namespace tesl
