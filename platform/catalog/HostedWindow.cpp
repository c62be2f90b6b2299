/*
 * Stores a window's size and minimised state and passes changes and key presses to the handlers
 * set on it, if there are any.
 */
#include <tessaline/platform/catalog/HostedWindow.h>

namespace tesl {

Ref<HostedWindow> HostedWindow::Create(Text caption, Double clientWidth, Double clientHeight) {
    return MakeRef<HostedWindow>(std::move(caption), clientWidth, clientHeight);
}

HostedWindow::HostedWindow(Text caption, Double clientWidth, Double clientHeight)
    : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

void HostedWindow::SetClientSize(Double width, Double height) {
    clientWidth_ = width;
    clientHeight_ = height;
    FireResize();
}

void HostedWindow::SetMinimized(Boolean minimized) {
    minimized_ = minimized;
    FireResize();
}

Long HostedWindow::KeyPress(Long keyAscii) {
    // The handler works on this local copy: if it sets 13 to 0, the answer is 0; without a
    // handler, 13 comes back.
    if (onKeyPress_) onKeyPress_(keyAscii);
    return keyAscii;
}

void HostedWindow::FireResize() {
    if (onResize_) onResize_();
}

}  // namespace tesl
