#pragma once
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IWorkspace.h>

namespace tesl TESL_API {

// A workspace of a folder, as the host gives a dataset copy its target. PathName is defined in
// the platform library, so the library holds the class's slot table and type information, and
// with them its interface's, for every caller.
class TESL_API FolderWorkspace final : public IWorkspace {
public:
    explicit FolderWorkspace(Text path) : path_(std::move(path)) {}
    Text PathName() override;

private:
    Text path_;
};

}  // namespace tesl
