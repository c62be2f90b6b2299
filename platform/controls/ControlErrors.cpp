/*
 * Maps a control error number to its text and throws both in a ComError.
 */
#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {

Text ControlErrorText(ControlError number) {
    switch (number) {
        case InvalidPropertyValue: return "Invalid property value";
        case IndexOutOfBounds: return "Index out of bounds";
        case ElementNotFound: return "Element not found";
        case KeyNotUnique: return "Key is not unique in collection";
    }
    // Reached by a number that is none of the enumerators above, which a cast to ControlError can
    // produce.
    return "Application-defined or object-defined error";
}

void RaiseControlError(ControlError number, std::string_view control) {
    throw ComError(number, Text(control), ControlErrorText(number));
}

}  // namespace tesl
