#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/readers/ISurveyFactory.h>
#include "bench/SyntheticSurvey.h"

namespace tesl {

// The survey as OpenSurveyFile chose its reader by the file's extension.
Ref<ISurvey> OpenThroughFactory(ISurveyFactory& factory, const Text& path);

// Why a reading of the survey measures something else than a good reading, or empty text.
Text ReadingFault(ISurveyFactory& factory, const SyntheticSurvey& survey);

}  // namespace tesl
