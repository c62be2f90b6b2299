#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Numbers of the problems the readers queue and of the errors the library raises.
inline constexpr Long kErrBaselineMissing = -200001;
inline constexpr Long kErrTabInProFile = -200002;
inline constexpr Long kErrInvalidHeaderRecord = -200003;
inline constexpr Long kErrInvalidDataRecord = -200004;
inline constexpr Long kErrUnknownRecordCode = -200008;
inline constexpr Long kErrNoBaselineIntersection = -200009;
// A run-time failure while a survey is updated, and every error the data source raises to the host.
inline constexpr Long kErrOperationFailed = -200010;
inline constexpr Long kErrStationingFailed = -200016;
inline constexpr Long kErrNoBoundingBox = 909125;

}  // namespace tesl
