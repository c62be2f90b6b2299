#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>

#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// A scratch folder holding the entries a test names: "name" an empty file, "name/" a folder,
// "sub/name" a file in a folder, "name|" a FIFO.
class WorkspaceFolder : public ScratchFolder {
public:
    WorkspaceFolder() = default;
    WorkspaceFolder(std::initializer_list<const char*> entries) {
        for (const char* entry : entries) Add(entry);
    }

    void Add(const Text& entry) const {
        if (entry.ends_with('/')) {
            std::filesystem::create_directories(Path(entry.substr(0, entry.size() - 1)));
        } else if (entry.ends_with('|')) {
            ::mkfifo(Path(entry.substr(0, entry.size() - 1)).c_str(), 0644);
        } else {
            const auto slash = entry.rfind('/');
            if (slash != Text::npos) std::filesystem::create_directories(Path(entry.substr(0, slash)));
            Write(entry, "");
        }
    }
};

// Makes another folder the working folder for the object's life.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const Text& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace tesl
