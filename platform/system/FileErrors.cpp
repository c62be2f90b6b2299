/*
 * Checks paths before system calls and turns system error numbers into raised run-time errors.
 */
#include <tessaline/platform/system/FileErrors.h>

#include <cerrno>

namespace tesl {

const char* SystemPath(const Text& path) {
    if (path.empty() || path.find('\0') != Text::npos) RaiseRuntimeError(BadFileName);
    // The pointer is into the caller's text and holds only while that lives unchanged.
    return path.c_str();
}

void RaiseFileError(int systemError, RuntimeError whenMissing) {
    // No case needs a break, since raising does not return.
    switch (systemError) {
        case ENOENT:
        case ENOTDIR: RaiseRuntimeError(whenMissing);
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: RaiseRuntimeError(PermissionDenied);
        case EEXIST: RaiseRuntimeError(FileAlreadyExists);
        case ENOSPC:
        case EDQUOT: RaiseRuntimeError(DiskFull);
        default: RaiseRuntimeError(PathFileAccessError);
    }
}

}  // namespace tesl
