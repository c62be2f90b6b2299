/*
 * Mirrors a frame's size and minimised state into its hosted window; before Create there is no
 * window, and changes stay in the frame.
 */
#include <tessaline/platform/catalog/ModelessFrame.h>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

Ref<ModelessFrame> ModelessFrame::Create() { return MakeRef<ModelessFrame>(); }

void ModelessFrame::Create(const Ref<HostedWindow>& window) {
    window_ = window;
    width_ = ToLong(window->ClientWidth());
    height_ = ToLong(window->ClientHeight());
}

void ModelessFrame::put_Width(const Long& value) {
    width_ = value;
    // Both dimensions go along each time, so setting width and then height fires Resize twice.
    if (window_) window_->SetClientSize(width_, height_);
}

void ModelessFrame::put_Height(const Long& value) {
    height_ = value;
    if (window_) window_->SetClientSize(width_, height_);
}

void ModelessFrame::put_Minimized(Boolean value) {
    minimized_ = value;
    if (window_) window_->SetMinimized(value);
}

}  // namespace tesl
