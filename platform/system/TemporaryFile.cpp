#include <tessaline/platform/system/TemporaryFile.h>

#include <atomic>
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

namespace tesl {
namespace {

std::atomic<unsigned> temporaryCount{0};

// The folder part of a path, separator included, so that a relative target gets its
// temporary file in the same folder as itself.
std::string_view FolderPart(const Text& path) {
    const auto last = path.rfind(kPathSeparator);
    return last == Text::npos ? std::string_view() : std::string_view(path).substr(0, last + 1);
}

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
        current = named.is_absolute() ? named.string() : Text(FolderPart(current)) + named.string();
    }
}

// Makes the folder's entry for the new name last through a power failure; a folder that
// cannot be opened or flushed leaves the rename as it stands.
void SyncFolderOf(const Text& path) {
    const std::string_view folder = FolderPart(path);
    const Text name = folder.empty() ? Text(".") : Text(folder);
    const FileDescriptor handle(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() >= 0) ::fsync(handle.Get());
}

}  // namespace

TemporaryFile::TemporaryFile(const Text& target, FileSteps& steps) : steps_(steps) {
    SystemPath(target);
    if (target.back() == kPathSeparator) RaiseRuntimeError(PathFileAccessError);
    target_ = FileBehindLinks(target);
    steps_.Step(PathNotFound);
    const Text prefix = Text(FolderPart(target_)) + ".tessaline-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        Text candidate = prefix + std::to_string(temporaryCount++) + ".tmp";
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

void TemporaryFile::Commit(std::optional<mode_t> mode, bool replace) {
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

}  // namespace tesl
