#pragma once
#include <ostream>

#include <tessaline/host/CommandLine.h>
#include <tessaline/host/Outcome.h>

namespace tesl {

// `metadata`: a dataset's metadata as the host's metadata view asks the workspace for it,
// printed as indented XML, or "NoMetadata" when the workspace answers none; with --save the
// same property set is passed back to the workspace's Metadata set, as the host does after
// the user edited it. NAME is one of the datasets the workspace lists (ChooseDataset). The
// sections of ClosingSections follow. Failed (Outcome): a NAME that is no dataset (nothing
// else is printed then), no metadata, and a save that the workspace reported refused or
// failed.
void PrintMetadata(std::ostream& out, const MetadataRequest& request, Outcome& outcome);

}  // namespace tesl
