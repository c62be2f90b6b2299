#include <tessaline/platform/system/LibraryFolder.h>

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

namespace {

std::filesystem::path LoadedObjectFile(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0') {
        RaiseRuntimeError(InvalidProcedureCall);
    }
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, ignored);
    return file.empty() ? std::filesystem::path(info.dli_fname) : file;
}

}  // namespace

Text FolderOfLoadedObject(const void* address) { return LoadedObjectFile(address).parent_path().string(); }

Text FileOfLoadedObject(const void* address) { return LoadedObjectFile(address).string(); }

}  // namespace tesl
