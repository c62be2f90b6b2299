#pragma once
#include <ostream>

#include <tessaline/host/CommandLine.h>

namespace tesl {

// `metadata`: a dataset's metadata as the host's metadata view asks the workspace for it,
// printed as indented XML, or "NoMetadata" when the workspace answers none; with --save the
// same property set is passed back to the workspace's Metadata set, as the host does after
// the user edited it. The sections of ClosingSections follow. False when there is none.
bool PrintMetadata(std::ostream& out, const MetadataRequest& request);

}  // namespace tesl
