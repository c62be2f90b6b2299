/*
 * Keeps one text per pane number; a negative number raises an error.
 */
#include <tessaline/platform/catalog/StatusBar.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<StatusBar> StatusBar::Create() { return MakeRef<StatusBar>(); }

Text StatusBar::Message(Long pane) {
    if (pane < 0) RaiseRuntimeError(InvalidProcedureCall);
    // Uses find, not operator[], so reading an unset pane answers an empty text without adding an
    // entry.
    const auto found = panes_.find(pane);
    return found == panes_.end() ? Text() : found->second;
}

void StatusBar::put_Message(Long pane, const Text& value) {
    if (pane < 0) RaiseRuntimeError(InvalidProcedureCall);
    panes_[pane] = value;
}

}  // namespace tesl
