#pragma once
#include <tessaline/platform/automation/ComError.h>

namespace tesl {

// Where a procedure shows an error it reports at top level.
enum DisplayMode : Long {
    DisplayMessageBox = 2,
    DisplayErrorDialog = 4,
};

// "Line : " and the line number; empty for 0, which stands for an unnumbered statement.
Text LineNumberText(Long lineNumber);

// The common report of an error caught by a procedure's handler. Not top level: raises the
// error again with the procedure text put in front of its description. Top level: shows it
// (DisplayErrorDialog in the error dialog, any other mode in a message box) and returns.
// The error's header block is added once, by the first handler it reaches; whether it was
// added travels with the error, so an error raised again and then handled another way
// leaves later reports unchanged.
void HandleProcedureError(Boolean topLevel, const Text& procedureText, const ComError& error, Long displayMode);

void ShowErrorInDialog(const Text& procedureText, const Text& description);
void ShowErrorMessageBox(const Text& procedureText, const Text& description);

}  // namespace tesl
