#pragma once
#include <stdlib.h>

#include <optional>

#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// Points TESSALINE_REGISTRY at a registry file of the test's own for the test's life.
class ScopedRegistry {
public:
    explicit ScopedRegistry(const Text& contents) {
        if (const char* old = getenv("TESSALINE_REGISTRY")) previous_ = old;
        setenv("TESSALINE_REGISTRY", folder_.Write("registry", contents).c_str(), 1);
    }
    ~ScopedRegistry() {
        if (previous_) {
            setenv("TESSALINE_REGISTRY", previous_->c_str(), 1);
        } else {
            unsetenv("TESSALINE_REGISTRY");
        }
    }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    // Replaces the registry file's contents.
    void Rewrite(const Text& contents) { folder_.Write("registry", contents); }

private:
    ScratchFolder folder_;
    std::optional<Text> previous_;
};

}  // namespace tesl
