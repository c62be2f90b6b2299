#pragma once
#include <utility>

#include <tessaline/platform/geodatabase/IWorkspace.h>

namespace tesl {

// The host's workspace of a folder, as a dataset copy is given its target.
class FolderWorkspace final : public IWorkspace {
public:
    explicit FolderWorkspace(Text path) : path_(std::move(path)) {}
    Text PathName() override { return path_; }

private:
    Text path_;
};

}  // namespace tesl
