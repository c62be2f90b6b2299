#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// Raised for a file name whose extension no reader handles.
inline constexpr Long kErrUnrecognizedExtension = -200017;

// Opens a survey or traverse file with a new reader that reads the whole file before the
// call returns. Problems in the file sit in the returned object's Errors queue; a file that
// cannot be opened raises the reader's own error unchanged.
struct ISurveyFactory : virtual IObject {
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

// Chooses the reader by the last characters of the name, in any case; the file system is
// not consulted for that. Holds no state: every call makes a new reader, and the caller owns
// it. Only OpenTraverseFile and OpenSurveyFile look at the extension; the other methods use
// their reader whatever the name.
class SurveyFactory final : public ISurveyFactory {
public:
    static Ref<SurveyFactory> Create();

    // ".qj", ".cl"
    Ref<ISurvey> OpenQJSurveyFile(const Text& Filename) override;
    // ".830"
    Ref<ISurvey> OpenTXB830SurveyFile(const Text& Filename) override;
    // ".pro"
    Ref<ISurvey> OpenProSurveyFile(const Text& Filename) override;
    // ".27" and ".83" with the traverse reader, ".bl" with the baseline reader; any other
    // name raises kErrUnrecognizedExtension.
    Ref<ITraverse> OpenTraverseFile(const Text& Filename) override;
    // ".bl"
    Ref<ITraverse> OpenBaselineFile(const Text& Filename) override;
    // The object of the method the extension chooses, an ISurvey or an ITraverse; any other
    // name raises kErrUnrecognizedExtension.
    Variant OpenSurveyFile(const Text& Filename) override;
};

}  // namespace tesl
