#pragma once
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <tessaline/platform/automation/Types.h>
#include "tests/platform/system/FolderSnapshot.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// The permission bits of a file.
inline mode_t ModeOf(const Text& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Two folders of a scratch folder: "real", which holds files, and "links", whose symbolic
// links name them, as a workspace may list files kept elsewhere. A write through a link must
// change the file in "real" and leave the link, and no temporary file, in either folder.
class LinkedFolders {
public:
    LinkedFolders() {
        std::filesystem::create_directory(Real());
        std::filesystem::create_directory(Links());
    }

    Text Real(const Text& name = "") const { return Under("real", name); }
    Text Links(const Text& name = "") const { return Under("links", name); }

    // A file in "real" with the bytes and the permission bits; its path.
    Text RealFile(const Text& name, const Text& bytes, mode_t mode = 0644) const {
        const Text path = ScratchFolder::WriteFile(Real(name), bytes);
        ::chmod(path.c_str(), mode);
        return path;
    }

    // A link in "links" holding `target` as it stands (relative to "links", or absolute); its
    // path.
    Text Link(const Text& name, const Text& target) const {
        std::filesystem::create_symlink(target, Links(name));
        return Links(name);
    }

    // What the link holds; empty when the path is no link.
    static Text LinkText(const Text& path) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        return error ? Text() : target.string();
    }

private:
    Text Under(const char* folder, const Text& name) const {
        return name.empty() ? scratch_.Path(folder) : scratch_.Path(folder) + "/" + name;
    }

    ScratchFolder scratch_;
};

}  // namespace tesl
