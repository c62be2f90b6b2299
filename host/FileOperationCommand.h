#pragma once
#include <ostream>

#include <tessaline/host/CommandLine.h>
#include <tessaline/host/Outcome.h>

namespace tesl {

// `copy`, `rename` and `delete`: a dataset's files through the dataset's file operations, as
// the catalog's paste, rename and delete reach them. As the catalog offers them only on the
// datasets a workspace lists, NAME must be one of those (ChooseDataset), and a new name keeps
// the dataset's extension, letter case aside, and holds only characters of the dataset name's
// encoding (TextMeeting); otherwise the only line is "Failed: <reason>" and nothing is touched.
// The dataset is opened and its classes counted first, as the catalog shows a dataset before
// the user acts on it (so its reading problems are in the log). Then:
//
//   Dataset: <name> Classes: <n>
//   CanCopy|CanRename|CanDelete: True|False
//   Renamed: <the name Rename answers>            after a rename that changed the name
//   Failed: <reason>                              when the operation did not happen
//   Folder: "<path>" Files: <n>                   the folder afterwards (for a copy, the
//   "<file name>"                                 target folder too), its files in byte order
//
// The file operations report a refusal in the error dialog, or not at all, and return
// normally, so the host tells what happened itself: a copy made a new file in the target
// folder, a rename answered the new name, a delete left no survey file; and nothing was
// reported meanwhile. A copy whose names are all taken is a refusal, as is an operation not
// offered. The sections of ClosingSections follow.
void RunFileOperation(std::ostream& out, const FileOperationRequest& request, Outcome& outcome);

}  // namespace tesl
