#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl TESL_API {

// The number of the error raised when a coordinate system cannot be made.
inline constexpr Long kSpatialReferenceError = -2147024809;
extern const char* const kSpatialReferenceFactorySource;

// From the text of a projection file (WKT, either the ESRI or the OGC dialect), read by PROJ
// from its local database only. Raises kSpatialReferenceError when the text holds no
// coordinate system.
Ref<ISpatialReference> CreateSpatialReferenceFromPrjText(const Text& text);

// From a projection file; raises kSpatialReferenceError when the file cannot be read or holds
// no coordinate system.
Ref<ISpatialReference> CreateSpatialReferenceFromPrjFile(const Text& path);

// From a projection file that stands for the system of the code, as "<id>.prj" of the
// projection-file folder does: the system named by that code when the file describes it,
// however PROJ would rate the file's names; else as CreateSpatialReferenceFromPrjFile.
Ref<ISpatialReference> CreateSpatialReferenceFromPrjFileOfCode(const Text& path, Long code);

// By numeric code: the EPSG code, else the ESRI code of that number. Raises
// kSpatialReferenceError when neither authority has it.
Ref<ISpatialReference> CreateSpatialReferenceFromCode(Long code);

// The undefined coordinate system: name "Unknown", no authority, code 0.
Ref<ISpatialReference> CreateUndefinedSpatialReference();

}  // namespace tesl
