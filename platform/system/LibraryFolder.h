#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The absolute folder of the loaded shared object (library or program) whose image holds the
// address: a library passes the address of one of its own objects to learn where it was
// loaded from, whatever the working folder. Raises run-time error 5 when no loaded object
// holds the address.
Text FolderOfLoadedObject(const void* address);

// The absolute file name of that shared object.
Text FileOfLoadedObject(const void* address);

}  // namespace tesl
