#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The client area of a window that a modeless frame hosts: its caption, its size in twips
// (the design size until a frame sizes it) and whether it is minimised. The frame changes
// the size and the state; each change fires the window's Resize event.
class TESL_API HostedWindow final : public IObject {
public:
    static Ref<HostedWindow> Create(Text caption, Double clientWidth, Double clientHeight);
    HostedWindow(Text caption, Double clientWidth, Double clientHeight);

    const Text& Caption() const { return caption_; }
    Double ClientWidth() const { return clientWidth_; }
    Double ClientHeight() const { return clientHeight_; }
    Boolean Minimized() const { return minimized_; }

    void OnResize(std::function<void()> handler) { onResize_ = std::move(handler); }
    // The handler may change the character code; 0 swallows the key.
    void OnKeyPress(std::function<void(Long& keyAscii)> handler) { onKeyPress_ = std::move(handler); }

    void SetClientSize(Double width, Double height);
    void SetMinimized(Boolean minimized);
    // The user presses a key with the window itself in focus; the answer is the character
    // code the handler left.
    Long KeyPress(Long keyAscii);

private:
    void FireResize();

    Text caption_;
    Double clientWidth_;
    Double clientHeight_;
    Boolean minimized_ = false;
    std::function<void()> onResize_;
    std::function<void(Long&)> onKeyPress_;
};

}  // namespace tesl
