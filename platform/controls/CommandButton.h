#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

class TESL_API CommandButton final : public Control {
public:
    CommandButton(Text caption, Double left, Double top, Double width, Double height)
        : Control(left, top, width, height), caption_(std::move(caption)) {}

    const Text& Caption() const { return caption_; }

    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    // The user clicks the button: Click fires unless the button is hidden or disabled.
    void Click();

private:
    Text caption_;
    std::function<void()> onClick_;
};

}  // namespace tesl
