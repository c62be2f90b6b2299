#pragma once
#include <ostream>

#include <tessaline/host/CommandLine.h>

namespace tesl {

// `copy`, `rename` and `delete`: a dataset's files through the dataset's file operations, as
// the catalog's paste, rename and delete reach them. The dataset is opened and its classes
// counted first, as the catalog shows a dataset before the user acts on it (so its reading
// problems are in the log). Then:
//
//   Dataset: <name> Classes: <n>
//   CanCopy|CanRename|CanDelete: True|False
//   Renamed: <the name Rename answers>            after a rename
//   Folder: "<path>" Files: <n>                   the folder afterwards (for a copy, the
//   "<file name>"                                 target folder too), its files in byte order
//
// The sections of ClosingSections follow. False when the operation is not offered.
bool RunFileOperation(std::ostream& out, const FileOperationRequest& request);

}  // namespace tesl
