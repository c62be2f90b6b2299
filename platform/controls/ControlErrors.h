#pragma once
#include <string_view>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// Errors that the controls raise themselves, with their fixed numbers and texts.
enum ControlError : Long {
    InvalidPropertyValue = 380,
    IndexOutOfBounds = 35600,
    ElementNotFound = 35601,
    KeyNotUnique = 35602,
};

Text ControlErrorText(ControlError number);

// Raises the error with the control's name as its source.
[[noreturn]] void RaiseControlError(ControlError number, std::string_view control);

}  // namespace tesl
