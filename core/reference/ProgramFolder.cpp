#include <tessaline/core/reference/ProgramFolder.h>

#include <tessaline/platform/system/LibraryFolder.h>

namespace tesl {
namespace {

// Any object of this library's image tells the loader which file the library came from.
const char anchorInLibrary = 0;

}  // namespace

Text ProgramFolder() { return FolderOfLoadedObject(&anchorInLibrary); }

}  // namespace tesl
