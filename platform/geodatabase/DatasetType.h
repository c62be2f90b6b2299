#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The platform's dataset type codes, as the host asks for datasets and their descriptions.
enum DatasetType : Long {
    DatasetAny = 1,
    DatasetFeatureDataset = 4,
    DatasetFeatureClass = 5,
};

// The platform's workspace type codes.
enum WorkspaceType : Long {
    FileSystemWorkspace = 0,
};

}  // namespace tesl
