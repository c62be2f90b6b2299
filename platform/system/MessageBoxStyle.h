#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Buttons and icon of a message box, combined by adding (vbOKOnly + vbExclamation).
enum MsgBoxStyle : Long {
    vbOKOnly = 0,
    vbYesNo = 4,
    vbExclamation = 48,
    vbInformation = 64,
};

// The part of a style that chooses the buttons.
inline constexpr Long kMsgBoxButtons = 7;

// The button the user closed a message box with.
enum MsgBoxResult : Long {
    vbOK = 1,
    vbYes = 6,
    vbNo = 7,
};

}  // namespace tesl
