#pragma once
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// How a field table writes a getter's value, with the "no value" markers in mind.

// The value as the getter gives it, a marker included.
inline Variant AsIs(Double value) { return Variant(value); }
inline Variant AsIs(Long value) { return Variant(value); }

// Null for UndefinedValue exactly, else the number.
Variant NullIfUndefined(Double value);

// Null for UndefinedDate, else the date.
Variant NullIfUndefinedDate(Date value);

// A text leaves the library as UTF-8.
Variant TextOf(Text value);

// The name of the related benchmark or gage; Null when there is none, so a row buffer that
// the host reuses never keeps the previous record's name.
Variant NameOf(const Ref<IVerticalControl>& benchmark);
Variant NameOf(const Ref<IGage>& gage);

}  // namespace tesl
