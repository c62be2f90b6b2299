#include <tessaline/platform/system/TemporaryFile.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/system/FileErrors.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/RenameFile.h>
#include <tessaline/platform/system/TemporaryName.h>

namespace tesl {
namespace {

// The links a path may pass through before the system gives up on it as a loop.
constexpr int kMostLinks = 40;

// The file that a write of `path` replaces: a symbolic link is followed, and a link to a link,
// to the file it names, so that the new file takes that file's place and the link stays a
// link. A path that is no link is its own target, whether or not the file exists yet. Raises
// 53 for a link that names no file: writing there would make a file nobody asked for.
Text FileBehindLinks(const Text& path) {
    Text current = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(current, error);
        if (!std::filesystem::is_symlink(status)) {
            if (links > 0 && status.type() == std::filesystem::file_type::not_found) {
                throw ComError(FileNotFound, kRuntimeErrorSource, "Symbolic link to a missing file (" + current + ")");
            }
            return current;
        }
        if (links == kMostLinks) RaiseFileError(ELOOP, PathNotFound);
        const std::filesystem::path named = std::filesystem::read_symlink(current, error);
        if (error) RaiseFileError(error.value(), PathNotFound);
        // A relative link is read from the folder that holds the link.
        current = named.is_absolute() ? named.string() : Text(FolderPartOf(current)) + named.string();
    }
}

// Makes the folder's entry for the new name last through a power failure; a folder that
// cannot be opened or flushed leaves the rename as it stands.
void SyncFolderOf(const Text& path) {
    const std::string_view folder = FolderPartOf(path);
    const Text name = folder.empty() ? Text(".") : Text(folder);
    const FileDescriptor handle(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() >= 0) ::fsync(handle.Get());
}

// The system's answers to a change of owner that this process may not make: another user's id
// or a group it is not in (EPERM), or an id the system cannot store (EINVAL, outside the
// user namespace's map).
bool OwnerRefused(int systemError) { return systemError == EPERM || systemError == EINVAL; }

// One change of the open file's owner and group (-1 keeps either), a step of the file system:
// the system's error number, or 0.
int ChangeOwner(FileSteps& steps, int file, uid_t user, gid_t group) {
    if (const int injected = steps.Take()) return injected;
    return ::fchown(file, user, group) == 0 ? 0 : errno;
}

}  // namespace

TemporaryFile::TemporaryFile(const Text& target, FileSteps& steps) : steps_(steps) {
    SystemPath(target);
    if (target.back() == kPathSeparator) RaiseRuntimeError(PathFileAccessError);
    target_ = FileBehindLinks(target);
    steps_.Step(PathNotFound);
    for (int attempt = 0; attempt < 100; ++attempt) {
        Text candidate = TemporaryNameBeside(target_, ".tmp");
        // 0666 less the process's mask: the bits any new file of ours gets.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            file_ = FileDescriptor(fd);
            path_ = std::move(candidate);
            return;
        }
        if (errno != EEXIST) RaiseFileError(errno, PathNotFound);
    }
    RaiseRuntimeError(FileAlreadyExists);
}

TemporaryFile::~TemporaryFile() {
    if (committed_ || path_.empty()) return;
    file_.Close();
    ::unlink(path_.c_str());
}

void TemporaryFile::Write(std::string_view bytes) {
    steps_.Step(PathFileAccessError);
    file_.WriteAll(bytes);
}

void TemporaryFile::Commit(std::optional<mode_t> mode, bool replace, std::optional<FileOwner> owner) {
    // The owner first: a change of owner may clear the set-user and set-group bits.
    if (owner) KeepOwner(*owner);
    if (mode) {
        steps_.Step(PathFileAccessError);
        if (::fchmod(file_.Get(), *mode) != 0) RaiseFileError(errno, PathFileAccessError);
    }
    steps_.Step(PathFileAccessError);
    if (::fsync(file_.Get()) != 0) RaiseFileError(errno, PathFileAccessError);
    steps_.Step(PathFileAccessError);
    if (const int error = file_.Close()) RaiseFileError(error, PathFileAccessError);
    RenameFile(path_, target_, replace, steps_);
    committed_ = true;
    SyncFolderOf(target_);
}

void TemporaryFile::KeepOwner(FileOwner owner) {
    int error = ChangeOwner(steps_, file_.Get(), owner.user, owner.group);
    // Only the superuser gives a file away; any user may give it a group of its own.
    if (OwnerRefused(error)) error = ChangeOwner(steps_, file_.Get(), static_cast<uid_t>(-1), owner.group);
    if (error != 0 && !OwnerRefused(error)) RaiseFileError(error, PathFileAccessError);
}

}  // namespace tesl
