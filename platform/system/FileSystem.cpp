/*
 * Answers questions about files with false or no value when something fails, while the operations
 * that read or change files raise run-time errors. Those operations count a step in steps_ ahead
 * of the system work it stands for, so a step made to fail leaves that work undone, and moving a
 * Step call changes which number fails what. New contents go through TemporaryFile and moves
 * through RenameFile, both of which are given steps_ as well.
 */
#include <tessaline/platform/system/FileSystem.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/system/FileDescriptor.h>
#include <tessaline/platform/system/FileErrors.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/RenameFile.h>
#include <tessaline/platform/system/TemporaryFile.h>
#include <tessaline/platform/system/TemporaryName.h>

namespace tesl {
namespace {

constexpr mode_t kPermissionBits = 07777;
// Any one of the three bits makes a file count as writable, whoever asks: 0644 passes, 0444 does
// not.
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool UsablePath(const Text& path) { return !path.empty() && path.find('\0') == Text::npos; }

// The file's status; nothing when there is no such file or folder. Raises for any other
// failure, with `whenMissing` for a missing folder above it.
std::optional<struct stat> StatusOf(const Text& path, RuntimeError whenMissing) {
    struct stat status;
    if (::stat(SystemPath(path), &status) == 0) return status;
    // Only ENOENT means no file; a path that runs through a plain file gives ENOTDIR and raises
    // `whenMissing` below.
    if (errno == ENOENT) return std::nullopt;
    RaiseFileError(errno, whenMissing);
}

// The status of the file that a write may replace; nothing when there is none.
std::optional<struct stat> ReplaceableFile(const Text& path, bool overwrite) {
    const std::optional<struct stat> status = StatusOf(path, PathNotFound);
    if (!status) return std::nullopt;
    // Comes before the kind check, so without overwrite even a folder of that name is reported as
    // already existing.
    if (!overwrite) RaiseRuntimeError(FileAlreadyExists);
    if (!S_ISREG(status->st_mode)) RaiseRuntimeError(PathFileAccessError);
    if ((status->st_mode & kWriteBits) == 0) RaiseRuntimeError(PermissionDenied);
    return status;
}

// The status of an existing file; 53 for anything else.
struct stat ExistingFile(const Text& path) {
    const std::optional<struct stat> status = StatusOf(path, FileNotFound);
    if (!status || !S_ISREG(status->st_mode)) RaiseRuntimeError(FileNotFound);
    return *status;
}

}  // namespace

Boolean FileSystem::FileExists(const Text& path) {
    std::error_code ignored;
    // The overload with an error code answers false where the other would throw.
    return UsablePath(path) && std::filesystem::is_regular_file(path, ignored);
}

Boolean FileSystem::FolderExists(const Text& path) {
    std::error_code ignored;
    return UsablePath(path) && std::filesystem::is_directory(path, ignored);
}

Boolean FileSystem::FileExistsIn(const Text& folder, const Text& name) {
    // The name is checked before joining, so "../x" cannot lead out of the folder.
    return UsablePath(folder) && IsPlainFileName(name) && FileExists(JoinPath(folder, name));
}

std::optional<std::vector<Text>> FileSystem::FileNamesIn(const Text& folder) {
    if (!UsablePath(folder)) return std::nullopt;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    if (error) return std::nullopt;
    std::vector<Text> names;
    // A failed increment also makes the iterator equal to the end, so the loop stops and the error
    // is looked at afterwards; a partly read folder gives no list.
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename().string());
    }
    if (error) return std::nullopt;
    // std::string compares its characters as unsigned bytes.
    std::sort(names.begin(), names.end());
    return names;
}

Boolean FileSystem::IsWritable(const Text& path) {
    struct stat status;
    return UsablePath(path) && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & kWriteBits) != 0;
}

Text FileSystem::ReadTextFile(const Text& path) {
    steps_.Step(FileNotFound);
    const FileDescriptor input = OpenRegularFileForReading(path);
    steps_.Step(PathFileAccessError);
    return input.ReadToEnd();
}

void FileSystem::WriteTextFile(const Text& path, const Text& bytes) {
    steps_.Step(PathNotFound);
    // With overwrite true an existing file is no error, but a folder or a file without write bits
    // still raises before a temporary file is made.
    const std::optional<struct stat> replaced = ReplaceableFile(path, true);
    TemporaryFile file(path, steps_);
    file.Write(bytes);
    if (!replaced) return file.Commit(std::nullopt, true);
    // The replaced file's permissions and owner are handed on; a mode of 0100644 is masked to
    // 0644, which drops the file type.
    file.Commit(replaced->st_mode & kPermissionBits, true, FileOwner{replaced->st_uid, replaced->st_gid});
}

void FileSystem::CopyFile(const Text& source, const Text& target, Boolean overwrite) {
    struct stat status;
    steps_.Step(FileNotFound);
    const FileDescriptor input = OpenRegularFileForReading(source, &status);
    steps_.Step(PathNotFound);
    // Called only for what it raises; the target's own status is not used.
    ReplaceableFile(target, overwrite);
    steps_.Step(PathFileAccessError);
    // The whole source is read before the temporary file is made, so a failing read ends the copy
    // without one.
    const Text bytes = input.ReadToEnd();
    TemporaryFile file(target, steps_);
    file.Write(bytes);
    // The copy takes its permissions from the source, and no owner is passed.
    file.Commit(status.st_mode & kPermissionBits, overwrite);
}

void FileSystem::MoveFile(const Text& source, const Text& target) {
    steps_.Step(FileNotFound);
    // Raises 53 for a folder too, so only regular files are moved.
    ExistingFile(source);
    RenameFile(source, target, false, steps_);
}

Text FileSystem::MoveAside(const Text& path) {
    steps_.Step(FileNotFound);
    ExistingFile(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        Text aside = TemporaryNameBeside(path, ".aside");
        try {
            RenameFile(path, aside, false, steps_);
            return aside;
        } catch (const ComError& error) {
            // Only a name already taken leads to another attempt; any other error goes to the
            // caller at once.
            if (error.Number() != FileAlreadyExists) throw;
        }
    }
    RaiseRuntimeError(FileAlreadyExists);
}

void FileSystem::DeleteFile(const Text& path, Boolean force) {
    steps_.Step(FileNotFound);
    // Removing a file needs write permission on its folder, not on the file, so unlink itself
    // would not spare a read-only file.
    if ((ExistingFile(path).st_mode & kWriteBits) == 0 && !force) RaiseRuntimeError(PermissionDenied);
    // Status and removal are two steps, and a file that vanishes between them still gives 53.
    steps_.Step(FileNotFound);
    if (::unlink(path.c_str()) != 0) RaiseFileError(errno, FileNotFound);
}

}  // namespace tesl
