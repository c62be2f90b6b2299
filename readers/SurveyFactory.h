#pragma once
#include <tessaline/readers/ISurveyFactory.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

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
