#pragma once
#include <optional>
#include <string_view>

#include <sys/types.h>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/FileDescriptor.h>
#include <tessaline/platform/system/FileSteps.h>

namespace tesl TESL_API {

// Who owns a file: its user and group.
struct FileOwner {
    uid_t user;
    gid_t group;
};

// A new file beside the one it will become: written whole, then renamed over its target in
// one step, so the target is either untouched or complete. Removed if never committed. Its
// creation, its writes and each system call of its commit are steps of the file system.
// A target that is a symbolic link (or a link to a link) stays a link: the file it names is
// the one replaced, from a temporary file in that file's folder.
class TESL_API TemporaryFile {
public:
    // Creates the file in the target's folder with the permission bits a new file gets.
    // Raises 53 when the target is a link that names no file, 76 when the folder does not
    // exist, else as RaiseFileError does.
    TemporaryFile(const Text& target, FileSteps& steps);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::string_view bytes);

    // Gives the file `owner`'s user and group when given, then `mode`'s permission bits when
    // given, puts it on the disk and renames it to the target, replacing an existing file only
    // when `replace` is set (else 58). A file replaced keeps who owns it where the system lets
    // this process say so: the superuser keeps user and group, any other user the group when
    // it belongs to that group. What the system refuses (another user's id, a group not ours)
    // is no failure: whoever may write a file may save it, and it is then the saver's, as a
    // new file would be; the mode is kept all the same.
    void Commit(std::optional<mode_t> mode, bool replace, std::optional<FileOwner> owner = std::nullopt);

private:
    void KeepOwner(FileOwner owner);

    FileSteps& steps_;
    Text target_;
    Text path_;
    FileDescriptor file_;
    bool committed_ = false;
};

}  // namespace tesl
