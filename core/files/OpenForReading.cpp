#include <tessaline/core/files/OpenForReading.h>

#include <filesystem>
#include <system_error>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

std::ifstream OpenForReading(const Text& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) RaiseRuntimeError(FileNotFound);
    // A folder opens like a file on this system and fails only when read.
    if (std::filesystem::is_directory(path, ignored)) RaiseRuntimeError(PathFileAccessError);
    std::ifstream file(path, std::ios::binary);
    if (!file) RaiseRuntimeError(PathFileAccessError);
    return file;
}

}  // namespace tesl
