/*
 * Answers the folder path just as the constructor received it.
 */
#include <tessaline/platform/geodatabase/FolderWorkspace.h>

namespace tesl {

Text FolderWorkspace::PathName() { return path_; }

}  // namespace tesl
