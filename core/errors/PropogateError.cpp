#include <tessaline/core/errors/PropogateError.h>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void PropogateError(const Ref<ISurveyErrorQueue>& queue, const Text& fileName, Long number, Long severity,
                    const Text& source, Long lineNumber, const Text& description) {
    guarded({"PropogateError", "SurveyUtilities", TopLevel, DisplayErrorDialog}, [&] {
        auto error = GenericSurveyError::Create();
        error->put_Description(description);
        error->put_Filename(fileName);
        error->put_LineNumber(lineNumber);
        error->put_severity(severity);
        queue->Push(error);
        if (severity == SeverityFatal) throw ComError(number, source, error->ToString());
    });
}

}  // namespace tesl
