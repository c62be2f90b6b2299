#pragma once
#include <utility>

#include <tessaline/platform/geodatabase/IWorkspace.h>

namespace tesl {

// A workspace of a folder, as the host gives a dataset copy its target.
class FolderWorkspace final : public IWorkspace {
public:
    explicit FolderWorkspace(Text path) : path_(std::move(path)) {}
    Text PathName() override { return path_; }

private:
    Text path_;
};

}  // namespace tesl
