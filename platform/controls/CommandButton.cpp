/*
 * Passes a user's click to the handler while the button is usable.
 */
#include <tessaline/platform/controls/CommandButton.h>

namespace tesl {

void CommandButton::Click() {
    if (Usable()) Fire(onClick_);
}

}  // namespace tesl
