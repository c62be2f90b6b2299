#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl::fuzz {

// The process's own folder for the files a target reads, in memory-backed storage when the
// system has it (/dev/shm), else in the temporary folder; removed when the process ends.
// Writing a file there costs a few system calls and never touches a disk.
class ScratchFiles {
public:
    static ScratchFiles& Instance();

    const Text& Folder() const noexcept { return folder_; }
    Text PathOf(std::string_view name) const;

    // Makes the file hold exactly these bytes.
    void Write(std::string_view name, std::string_view bytes) const;
    // Removes the file if it is there.
    void Remove(std::string_view name) const;
    // Removes every file of the folder: the next input starts from nothing.
    void Clear() const;

private:
    ScratchFiles();
    ~ScratchFiles();

    Text folder_;
};

}  // namespace tesl::fuzz
