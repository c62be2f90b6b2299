#include <tessaline/platform/system/RenameFile.h>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <tessaline/platform/system/FileErrors.h>

namespace tesl {
namespace {

// For file systems that cannot rename without replacing: a second link fails on a taken name
// as the rename would, and the old name goes only once the new one stands.
void LinkThenUnlink(const char* from, const char* to, FileSteps& steps) {
    steps.Step(PathNotFound);
    if (::link(from, to) != 0) RaiseFileError(errno, PathNotFound);
    const int injected = steps.Take();
    if (injected != 0 || ::unlink(from) != 0) {
        const int error = injected != 0 ? injected : errno;
        ::unlink(to);
        RaiseFileError(error, PathNotFound);
    }
}

}  // namespace

void RenameFile(const Text& from, const Text& to, bool replace, FileSteps& steps) {
    const char* const source = SystemPath(from);
    const char* const target = SystemPath(to);
    steps.Step(PathNotFound);
    if (replace) {
        if (::rename(source, target) != 0) RaiseFileError(errno, PathNotFound);
        return;
    }
    if (::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0) return;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return LinkThenUnlink(source, target, steps);
    RaiseFileError(errno, PathNotFound);
}

}  // namespace tesl
