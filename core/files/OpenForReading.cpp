#include <tessaline/core/files/OpenForReading.h>

#include <filesystem>
#include <system_error>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

std::ifstream OpenForReading(const Text& path) {
    std::error_code ignored;
    if (path.find('\0') != Text::npos || !std::filesystem::exists(path, ignored)) RaiseRuntimeError(FileNotFound);
    // Opening a FIFO waits for a writer, and a folder opens like a file on this system and
    // fails only when read: neither is opened.
    if (!std::filesystem::is_regular_file(path, ignored)) RaiseRuntimeError(PathFileAccessError);
    std::ifstream file(path, std::ios::binary);
    if (!file) RaiseRuntimeError(PathFileAccessError);
    return file;
}

}  // namespace tesl
