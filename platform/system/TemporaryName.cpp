/*
 * Builds temporary names in the target's own folder, numbered from one process-wide counter.
 */
#include <tessaline/platform/system/TemporaryName.h>

#include <atomic>
#include <string>

#include <unistd.h>

#include <tessaline/platform/system/FilePaths.h>

namespace tesl {
namespace {

std::atomic<unsigned> temporaryNameCount{0};

}  // namespace

std::string_view FolderPartOf(std::string_view path) {
    const auto last = path.rfind(kPathSeparator);
    // The view points into the caller's path and must not outlive it.
    return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

Text TemporaryNameBeside(std::string_view path, std::string_view extension) {
    Text name(FolderPartOf(path));
    // The atomic increment gives concurrent threads different numbers: process 12 gets "-12-0",
    // then "-12-1".
    name += ".tessaline-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryNameCount++);
    name += extension;
    return name;
}

}  // namespace tesl
