#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl TESL_API {

// Raised for a file name whose extension no reader handles.
inline constexpr Long kErrUnrecognizedExtension = -200017;

// Opens a survey or traverse file with a new reader that reads the whole file before the
// call returns. Problems in the file sit in the returned object's Errors queue; a file that
// cannot be opened raises the reader's own error unchanged.
struct TESL_API ISurveyFactory : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"OpenQJSurveyFile", SlotKind::Method}, {"OpenTXB830SurveyFile", SlotKind::Method},
        {"OpenProSurveyFile", SlotKind::Method}, {"OpenTraverseFile", SlotKind::Method},
        {"OpenBaselineFile", SlotKind::Method},  {"OpenSurveyFile", SlotKind::Method},
    };
    virtual Ref<ISurvey> OpenQJSurveyFile(const Text& Filename) = 0;
    virtual Ref<ISurvey> OpenTXB830SurveyFile(const Text& Filename) = 0;
    virtual Ref<ISurvey> OpenProSurveyFile(const Text& Filename) = 0;
    virtual Ref<ITraverse> OpenTraverseFile(const Text& Filename) = 0;
    virtual Ref<ITraverse> OpenBaselineFile(const Text& Filename) = 0;
    virtual Variant OpenSurveyFile(const Text& Filename) = 0;
};

}  // namespace tesl
