#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <tessaline/core/reference/ProgramFolder.h>

namespace tesl {

// ctest runs tests in parallel processes, and tables placed beside the library would be
// seen by every test that looks there. A test that places them holds this lock exclusively;
// a test that needs none there holds it shared.
class ProgramFolderLock {
public:
    enum Mode { Shared = LOCK_SH, Exclusive = LOCK_EX };

    explicit ProgramFolderLock(Mode mode)
        : fd_(open((ProgramFolder() + "/.program-folder-tests.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) flock(fd_, mode);
    }
    ~ProgramFolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

private:
    int fd_;
};

}  // namespace tesl
