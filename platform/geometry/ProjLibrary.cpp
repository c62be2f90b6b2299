#include <tessaline/platform/geometry/ProjLibrary.h>

#include <dlfcn.h>

#include <optional>

namespace tesl {
namespace {

// The library by the name the build was linked against (its soname), found where the dynamic
// loader finds the others.
std::optional<ProjLibrary> LoadProjLibrary() {
    void* handle = dlopen(TESL_PROJ_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    ProjLibrary library{};
    library.handle = handle;
    bool complete = true;
#define TESL_PROJ_RESOLVE(name)                                                  \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
    complete = complete && library.name != nullptr;
    TESL_PROJ_FUNCTIONS(TESL_PROJ_RESOLVE)
#undef TESL_PROJ_RESOLVE
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

}  // namespace

const ProjLibrary* Proj() {
    static const std::optional<ProjLibrary> library = LoadProjLibrary();
    return library ? &*library : nullptr;
}

}  // namespace tesl
