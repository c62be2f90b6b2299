#pragma once
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

// A line of fixed text in a window.
class TESL_API Label final : public Control {
public:
    Label(Text caption, Double left, Double top, Double width, Double height)
        : Control(left, top, width, height), caption_(std::move(caption)) {}

    const Text& Caption() const { return caption_; }

private:
    Text caption_;
};

}  // namespace tesl
