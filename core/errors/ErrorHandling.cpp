/*
 * Builds the call stack text of an error while it passes from handler to handler, and shows it at
 * the top level. Each inner handler throws a new error whose description has grown by one line in
 * front, so the outermost procedure ends up first and the failing one last, just above the number
 * and description.
 */
#include <tessaline/core/errors/ErrorHandling.h>

#include <string>

#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

Text HeaderBlock(Long number, const Text& description) {
    return "\r\nError Number \r\n\t" + std::to_string(number) + "\r\nDescription\r\n\t" + description + "\r\n\r\n";
}

}  // namespace

Text LineNumberText(Long lineNumber) {
    return lineNumber == 0 ? Text{} : "Line : " + std::to_string(lineNumber);
}

void HandleProcedureError(Boolean topLevel, const Text& procedureText, const ComError& error, Long displayMode) {
    // A header already started means that the description holds the whole block, so adding it
    // again would repeat the number.
    const Text description =
        error.HeaderStarted() ? error.Description() : HeaderBlock(error.Number(), error.Description());
    if (!topLevel) {
        ComError raised(error.Number(), error.Source(), "\t" + procedureText + "\r\n" + description);
        // The new error does not take the mark over from the old one, so it is set before the
        // throw.
        raised.SetHeaderStarted(true);
        throw raised;
    }
    if (displayMode == DisplayErrorDialog) {
        ShowErrorInDialog(procedureText, description);
    } else {
        ShowErrorMessageBox(procedureText, description);
    }
}

void ShowErrorInDialog(const Text& procedureText, const Text& description) {
    Ref<IErrorDialog> dialog = CurrentServices().ThreadErrorDialog();
    // The text is appended to the thread's one dialog before that is shown.
    dialog->AppendErrorText("Record Call Stack Sequence - Bottom line is error line.\r\n\r\n\t" + procedureText +
                            "\r\n" + description);
    dialog->put_Visible(true);
}

void ShowErrorMessageBox(const Text& procedureText, const Text& description) {
    Services& services = CurrentServices();
    services.Beep();
    services.MessageBox(
        "An error has occured in the application.   Record the call stack sequence\r\n"
        "and the description of the error.\r\n\r\nError Call Stack Sequence \r\n\t" +
            procedureText + "\r\n" + description,
        vbOKOnly + vbExclamation, "Unexpected Program Error");
}

}  // namespace tesl
