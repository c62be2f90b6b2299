#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

enum CheckBoxValue : Long {
    vbUnchecked = 0,
    vbChecked = 1,
    vbGrayed = 2,
};

// A box the user checks and clears.
class TESL_API CheckBox final : public Control {
public:
    using Control::Control;

    Long Value() const { return value_; }
    // Fires Click when the value changes, whether code or the user changed it. A value that
    // is not a CheckBoxValue raises control error 380.
    void put_Value(Long value);

    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    // The user clicks the box: a checked box is cleared, any other checked.
    void Click();

private:
    Long value_ = vbUnchecked;
    std::function<void()> onClick_;
};

}  // namespace tesl
