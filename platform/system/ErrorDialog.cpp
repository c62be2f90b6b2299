/*
 * Makes a new error dialog, hidden and without texts.
 */
#include <tessaline/platform/system/ErrorDialog.h>

namespace tesl {

Ref<ErrorDialog> ErrorDialog::Create() { return MakeRef<ErrorDialog>(); }

}  // namespace tesl
