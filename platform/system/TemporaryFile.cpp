#include <tessaline/platform/system/TemporaryFile.h>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Makes the folder's entry for the new name last through a power failure; a folder that
// cannot be opened or flushed leaves the rename as it stands.
void SyncFolderOf(const Text& path) {
    const std::string_view folder = FolderPart(path);
    const Text name = folder.empty() ? Text(".") : Text(folder);
    const FileDescriptor handle(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() >= 0) ::fsync(handle.Get());
}

}  // namespace

TemporaryFile::TemporaryFile(const Text& target, FileSteps& steps) : steps_(steps), target_(target) {
    SystemPath(target);
    if (target.back() == kPathSeparator) RaiseRuntimeError(PathFileAccessError);
    steps_.Step(PathNotFound);
    const Text prefix = Text(FolderPart(target)) + ".tessaline-" + std::to_string(::getpid()) + "-";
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
