/*
 * Remembers an environment variable's value, overrides it and restores it on destruction; objects
 * for the same variable must therefore end in reverse order of creation.
 */
#pragma once
#include <stdlib.h>

#include <optional>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Sets (or, given nothing, unsets) an environment variable for the object's life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<Text>& value) : name_(name) {
        // Copied into a Text, since a later setenv may invalidate the pointer getenv returned.
        if (const char* old = getenv(name)) previous_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<Text>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Not a copy, so the name must outlive the object.
    const char* name_;
    std::optional<Text> previous_;
};

}  // namespace tesl
