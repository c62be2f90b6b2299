#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <cstddef>
#include <optional>
#include <string>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/geometry/ProjCrs.h>
#include <tessaline/platform/geometry/SpatialReference.h>
#include <tessaline/platform/system/FileDescriptor.h>

namespace tesl {

const char* const kSpatialReferenceFactorySource = "SpatialReferenceFactory";

namespace {

// A projection file is a few hundred bytes; anything this large is not one.
constexpr std::size_t kLargestPrjFile = std::size_t{1} << 20;

[[noreturn]] void Raise(const Text& description) {
    throw ComError(kSpatialReferenceError, kSpatialReferenceFactorySource, description);
}

Ref<ISpatialReference> Make(const CrsDescription& crs) {
    return MakeRef<SpatialReference>(crs.definition, crs.name, crs.authorityName, crs.factoryCode);
}

Text ReadPrjFile(const Text& path) {
    // Only a regular file is opened: a pipe or device of that name must not block the caller.
    // The file is read on every fetch, so it is read as it comes, and no further than the first
    // bytes past the largest projection file.
    Text text;
    try {
        text = OpenRegularFileForReading(path).ReadToEnd(kLargestPrjFile);
    } catch (const ComError&) {
        Raise("Cannot read the projection file: " + path);
    }
    if (text.size() > kLargestPrjFile) Raise("Projection file too large: " + path);
    return text;
}

}  // namespace

Ref<ISpatialReference> CreateSpatialReferenceFromPrjText(const Text& text) {
    const std::optional<CrsDescription> crs = DescribeWkt(text);
    if (!crs) Raise("No coordinate system in the projection text");
    return Make(*crs);
}

Ref<ISpatialReference> CreateSpatialReferenceFromPrjFile(const Text& path) {
    const std::optional<CrsDescription> crs = DescribeWkt(ReadPrjFile(path));
    if (!crs) Raise("No coordinate system in the projection file: " + path);
    return Make(*crs);
}

Ref<ISpatialReference> CreateSpatialReferenceFromPrjFileOfCode(const Text& path, Long code) {
    const std::optional<CrsDescription> crs = DescribeWktOfCode(ReadPrjFile(path), code);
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
