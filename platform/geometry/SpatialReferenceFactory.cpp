#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <optional>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/geometry/ProjCrs.h>
#include <tessaline/platform/geometry/SpatialReference.h>

namespace tesl {

const char* const kSpatialReferenceFactorySource = "SpatialReferenceFactory";

namespace {

// A projection file is a few hundred bytes; anything this large is not one.
constexpr std::streamsize kLargestPrjFile = 1 << 20;

[[noreturn]] void Raise(const Text& description) {
    throw ComError(kSpatialReferenceError, kSpatialReferenceFactorySource, description);
}

Ref<ISpatialReference> Make(const CrsDescription& crs) {
    return MakeRef<SpatialReference>(crs.definition, crs.name, crs.authorityName, crs.factoryCode);
}

}  // namespace

Ref<ISpatialReference> CreateSpatialReferenceFromPrjText(const Text& text) {
    const std::optional<CrsDescription> crs = DescribeWkt(text);
    if (!crs) Raise("No coordinate system in the projection text");
    return Make(*crs);
}

Ref<ISpatialReference> CreateSpatialReferenceFromPrjFile(const Text& path) {
    // Only a regular file is opened: a pipe or device of that name must not block the caller.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Raise("Cannot read the projection file: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) Raise("Cannot read the projection file: " + path);
    // Read as it comes rather than into a buffer of the largest size: the file is read on
    // every fetch, and filling a megabyte each time costs more than the rest of the fetch.
    Text text;
    char chunk[4096];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (text.size() > static_cast<std::size_t>(kLargestPrjFile)) Raise("Projection file too large: " + path);
    }
    if (file.bad()) Raise("Cannot read the projection file: " + path);
    const std::optional<CrsDescription> crs = DescribeWkt(text);
    if (!crs) Raise("No coordinate system in the projection file: " + path);
    return Make(*crs);
}

Ref<ISpatialReference> CreateSpatialReferenceFromCode(Long code) {
    const std::optional<CrsDescription> crs = DescribeCode(code);
    if (!crs) Raise("Unknown coordinate system code: " + std::to_string(code));
    return Make(*crs);
}

Ref<ISpatialReference> CreateUndefinedSpatialReference() { return MakeRef<SpatialReference>("", "Unknown", "", 0); }

}  // namespace tesl
