/*
 * Keeps one scratch folder per process, made when Instance is first called and removed by the
 * static object's destructor at normal exit. Files are addressed by name through PathOf. Failing
 * to make the folder or write a file ends the run through Require, whereas errors while removing
 * are ignored.
 */
#include "fuzz/support/ScratchFiles.h"

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "fuzz/support/Check.h"

namespace tesl::fuzz {
namespace {

Text MemoryBackedRoot() {
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path().string();
}

}  // namespace

ScratchFiles& ScratchFiles::Instance() {
    static ScratchFiles files;
    return files;
}

ScratchFiles::ScratchFiles() {
    Text pattern = MemoryBackedRoot() + "/tessaline-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards pattern
    // holds the real folder name.
    Require(::mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
    folder_ = pattern;
}

ScratchFiles::~ScratchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Text ScratchFiles::PathOf(std::string_view name) const { return folder_ + "/" + Text(name); }

void ScratchFiles::Write(std::string_view name, std::string_view bytes) const {
    const Text path = PathOf(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(fd >= 0, "cannot write a scratch file");
    // One write may take fewer bytes than asked, so the loop continues with the remainder. Empty
    // content skips the loop, and O_TRUNC has already left the file at zero length.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        Require(written > 0, "cannot write a scratch file");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

void ScratchFiles::Remove(std::string_view name) const { ::unlink(PathOf(name).c_str()); }

void ScratchFiles::Clear() const {
    std::error_code ignored;
    // With an error code given, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace tesl::fuzz
