#pragma once
#include <optional>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/FileSteps.h>

namespace tesl TESL_API {

// The file system as the library uses it, the real one behind every member; a test overrides
// a member to make it fail, or makes any single step of the work fail through Steps(). A "file" is a regular file: a folder, a FIFO or a device is none,
// and none of them is ever opened in a way that could wait.
//
// Members that raise use the run-time errors of the scripting file-system object: 52 a path
// that is empty or holds a NUL, 53 a missing file, 58 a name already taken, 61 a full disk,
// 70 a refusal (a file without a write bit, or the system's own), 75 what is no regular file
// or any other failure, 76 a missing folder. A failure never leaves a partial file behind and
// never harms the file that was there.
class TESL_API FileSystem {
public:
    virtual ~FileSystem() = default;

    // True for an existing file (a folder is not one), never raising.
    virtual Boolean FileExists(const Text& path);
    // True for an existing folder, never raising.
    virtual Boolean FolderExists(const Text& path);

    // True for an existing file `name` in `folder`, never raising. The name must be a plain
    // file name and the folder must be given: an empty folder is never the working folder.
    Boolean FileExistsIn(const Text& folder, const Text& name);

    // The names of the files directly in the folder (subfolders are not entered), sorted by
    // byte value; nothing when the folder is not given or cannot be listed.
    virtual std::optional<std::vector<Text>> FileNamesIn(const Text& folder);

    // Whether the file has a write bit in its mode: False for a missing file or a read-only
    // one. The mode alone decides, whoever runs the program.
    virtual Boolean IsWritable(const Text& path);

    // The whole file, its bytes as they stand.
    virtual Text ReadTextFile(const Text& path);

    // Makes the file hold exactly these bytes: written to a temporary file in the same folder
    // and renamed over the old one, whose permission bits it keeps, and its owner and group
    // where the system lets the process give them (TemporaryFile::Commit). Through a symbolic link,
    // the file the link names is the one written and the link stays; a link that names no
    // file is refused (53). A read-only file (70) or what is no file (75) is left alone.
    virtual void WriteTextFile(const Text& path, const Text& bytes);

    // Copies a file's bytes and permission bits the same way. An existing target is replaced
    // only when `overwrite` is set (else 58) and when it is writable (else 70).
    virtual void CopyFile(const Text& source, const Text& target, Boolean overwrite);

    // Gives a file a new path in one step; an existing file there is never replaced (58).
    virtual void MoveFile(const Text& source, const Text& target);

    // Gives a file a hidden name of its own folder that no file has (TemporaryNameBeside) and
    // answers its path, from which MoveFile brings it back or DeleteFile removes it: so that
    // several files can go together or not at all. Raises as MoveFile does.
    virtual Text MoveAside(const Text& path);

    // Removes a file; a read-only one is refused (70) unless `force` is set.
    virtual void DeleteFile(const Text& path, Boolean force = false);

    // The steps of the reading and writing members above, for a test to fail one.
    FileSteps& Steps() noexcept { return steps_; }

private:
    FileSteps steps_;
};

}  // namespace tesl
