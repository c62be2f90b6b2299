#include <tessaline/core/errors/GenericSurveyError.h>

#include <string>

namespace tesl {

Ref<GenericSurveyError> GenericSurveyError::Create() { return MakeRef<GenericSurveyError>(); }

Text GenericSurveyError::ToString() { return "Line Number : " + std::to_string(lineNumber_) + " " + description_; }

}  // namespace tesl
