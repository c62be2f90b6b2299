#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IModelessFrame.h>
#include <tessaline/platform/catalog/IWindowPosition.h>

namespace tesl TESL_API {

// A modeless frame without a screen. Its hosted window's client area fills it: on Create the
// frame takes the window's client size, and every later change of the frame's size or
// minimised state is passed on to the window. Showing means only flagging Visible; the user
// closing the frame is put_Visible(false).
class TESL_API ModelessFrame final : public IModelessFrame, public IWindowPosition {
public:
    static Ref<ModelessFrame> Create();

    void Create(const Ref<HostedWindow>& window) override;
    Text Caption() override { return caption_; }
    void put_Caption(const Text& value) override { caption_ = value; }
    Boolean Visible() override { return visible_; }
    void put_Visible(const Boolean& value) override { visible_ = value; }

    Long Width() override { return width_; }
    void put_Width(const Long& value) override;
    Long Height() override { return height_; }
    void put_Height(const Long& value) override;

    // The user minimises the frame (true) or restores it (false).
    Boolean Minimized() const { return minimized_; }
    void put_Minimized(Boolean value);

private:
    Ref<HostedWindow> window_;
    Text caption_;
    Boolean visible_ = false;
    Long width_ = 0;
    Long height_ = 0;
    Boolean minimized_ = false;
};

}  // namespace tesl
