#pragma once
#include "tests/platform/system/ScopedVariable.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// Points TESSALINE_REGISTRY at a registry file of the test's own for the test's life.
class ScopedRegistry {
public:
    explicit ScopedRegistry(const Text& contents) : variable_("TESSALINE_REGISTRY", Rewrite(contents)) {}

    // Replaces the registry file's contents; returns the file's path.
    Text Rewrite(const Text& contents) { return folder_.Write("registry", contents); }

private:
    ScratchFolder folder_;
    ScopedVariable variable_;
};

}  // namespace tesl
