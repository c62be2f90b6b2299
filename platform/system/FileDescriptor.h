#pragma once
#include <cstddef>
#include <limits>
#include <string_view>

#include <sys/stat.h>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// An open system file descriptor, closed when it goes.
class TESL_API FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const noexcept { return fd_; }
    int Release() noexcept;
    // Closes now; the system's error number, or 0.
    int Close() noexcept;

    // Everything from the current position to the end, or, when there is more than `most`,
    // the first bytes past it. Raises 75 when reading fails.
    Text ReadToEnd(std::size_t most = std::numeric_limits<std::size_t>::max()) const;
    // Writes every byte. Raises as RaiseFileError does.
    void WriteAll(std::string_view bytes) const;

private:
    int fd_;
};

// Opens an existing regular file for reading without ever waiting on it: a FIFO or a device
// answers at once and is refused. Fills `status` when given. Raises 52 for a bad path, 53 when
// there is no such file, 75 when it is no regular file, 70 when it may not be read.
FileDescriptor OpenRegularFileForReading(const Text& path, struct stat* status = nullptr);

}  // namespace tesl
