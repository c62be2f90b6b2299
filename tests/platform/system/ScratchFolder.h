#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A new empty folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaline-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : Text{};
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Text& Path() const { return path_; }
    Text Path(const Text& name) const { return path_ + "/" + name; }

    // Writes the bytes as they stand (line ends included) and returns the file's path.
    Text Write(const Text& name, const Text& bytes) const { return WriteFile(Path(name), bytes); }

    static Text WriteFile(const Text& path, const Text& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    Text path_;
};

}  // namespace tesl
