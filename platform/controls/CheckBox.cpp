/*
 * Sets a check box's value and reports it; the user's click goes through put_Value, so both ways
 * share its checks.
 */
#include <tessaline/platform/controls/CheckBox.h>

#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {

void CheckBox::put_Value(Long value) {
    if (value < vbUnchecked || value > vbGrayed) RaiseControlError(InvalidPropertyValue, "CheckBox");
    if (value == value_) return;
    // Stored before the event, so the handler reads the new value.
    value_ = value;
    Fire(onClick_);
}

void CheckBox::Click() {
    if (Usable()) put_Value(value_ == vbChecked ? vbUnchecked : vbChecked);
}

}  // namespace tesl
