#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// What kind of survey file a dataset is: traverse and baseline files are told by extension.
enum SurveyTypeCode : Long { TYPE_SURVEY = 1000, TYPE_SURVEY_TRAVERSE = 1001 };

}  // namespace tesl
