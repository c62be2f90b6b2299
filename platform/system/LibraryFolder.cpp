#include <tessaline/platform/system/LibraryFolder.h>

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

bool IsMainProgram(const link_map* object) {
    void* self = dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (self == nullptr) return false;
    link_map* main = nullptr;
    const bool found = dlinfo(self, RTLD_DI_LINKMAP, &main) == 0 && main == object;
    dlclose(self);
    return found;
}

std::filesystem::path LoadedObjectFile(const void* address) {
    Dl_info info{};
    link_map* object = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0 ||
        info.dli_fname == nullptr || *info.dli_fname == '\0') {
        RaiseRuntimeError(InvalidProcedureCall);
    }
    std::filesystem::path file(info.dli_fname);
    // The main program is named as it was started, which may be relative to a working folder
    // that has changed since; the kernel knows where it really is.
    if (file.is_relative() && IsMainProgram(object)) file = "/proc/self/exe";
    std::error_code failed;
    const std::filesystem::path canonical = std::filesystem::canonical(file, failed);
    return failed ? file : canonical;
}

}  // namespace

Text FolderOfLoadedObject(const void* address) { return LoadedObjectFile(address).parent_path().string(); }

Text FileOfLoadedObject(const void* address) { return LoadedObjectFile(address).string(); }

}  // namespace tesl
