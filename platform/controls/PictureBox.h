#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

// A box that holds other controls and has a window of its own, which a host can embed.
class TESL_API PictureBox final : public Control {
public:
    PictureBox(Double left, Double top, Double width, Double height);

    // The handle of the box's window: not 0, and different for every box of the process.
    Long hWnd() const { return handle_; }

    // Fires after every change of the box's width or height.
    void OnResize(std::function<void()> handler) { onResize_ = std::move(handler); }

protected:
    void Resized() override { Fire(onResize_); }

private:
    Long handle_;
    std::function<void()> onResize_;
};

}  // namespace tesl
