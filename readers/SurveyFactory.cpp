/*
 * Opens survey and traverse files: each opening makes a reader, lets it read the file and returns
 * it through its interface. OpenTraverseFile and OpenSurveyFile test the extension first and hand
 * over to the method or reader that fits. Every opening runs inside RaiseAsComError, so one that
 * goes through another method passes that conversion twice.
 */
#include <tessaline/readers/SurveyFactory.h>

#include <string_view>

#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/readers/FactoryGuids.h>
#include <tessaline/readers/qj/QJBaseline.h>
#include <tessaline/readers/pro/ProSurvey.h>
#include <tessaline/readers/qj/QJSurvey.h>
#include <tessaline/readers/traverse/ZKVTraverse.h>
#include <tessaline/readers/txb830/TXB830Survey.h>

namespace tesl {
namespace {

// Constructed during static initialization, which enters the class under its name and identifier;
// the lambda makes a new factory each time it runs.
const ClassRegistration factoryRegistration({
    "Tesl.SurveyFactory",
    Guid::Parse(guids::CLSID_SurveyFactory),
    true,
    [] { return Ref<IObject>(SurveyFactory::Create()); },
});

// Both methods that test extensions name this source.
constexpr const char* kSource = "Tesl.SurveyFactory.OpenSurveyFile";

// Being noreturn, it lets the lambdas below end in a call to it without returning a value. For
// "a.xyz" a traverse opening reports "a.xyz has an unrecognized traverse extension".
[[noreturn]] void RaiseUnrecognized(const Text& name, const char* what) {
    throw ComError(kErrUnrecognizedExtension, kSource, name + " has an unrecognized " + what + " extension");
}

}  // namespace

Ref<SurveyFactory> SurveyFactory::Create() { return MakeRef<SurveyFactory>(); }

// Whatever fails on the way leaves an opening as a ComError. The reading of the file is the
// reader's: the calls that lead to it are no readings of their own.

Ref<ISurvey> SurveyFactory::OpenQJSurveyFile(const Text& Filename) {
    return RaiseAsComError([&] {
        auto reader = QJSurvey::Create();
        // If the reading throws, the reference held here goes with the lambda, so no half-read
        // survey reaches the caller.
        reader->OpenSurvey(Filename);
        return Ref<ISurvey>(reader);
    });
}

Ref<ISurvey> SurveyFactory::OpenTXB830SurveyFile(const Text& Filename) {
    return RaiseAsComError([&] {
        auto reader = TXB830Survey::Create();
        reader->OpenSurvey(Filename);
        return Ref<ISurvey>(reader);
    });
}

Ref<ISurvey> SurveyFactory::OpenProSurveyFile(const Text& Filename) {
    return RaiseAsComError([&] {
        auto reader = ProSurvey::Create();
        reader->OpenSurvey(Filename);
        return Ref<ISurvey>(reader);
    });
}

Ref<ITraverse> SurveyFactory::OpenTraverseFile(const Text& Filename) {
    return RaiseAsComError([&] {
        if (HasExtension(Filename, ".27") || HasExtension(Filename, ".83")) {
            auto reader = ZKVTraverse::Create();
            reader->OpenTraverse(Filename);
            // The lambda's return type is deduced, so this branch must give exactly the
            // Ref<ITraverse> that OpenBaselineFile returns.
            return Ref<ITraverse>(reader);
        }
        if (HasExtension(Filename, ".bl")) return OpenBaselineFile(Filename);
        RaiseUnrecognized(Filename, "traverse");
    });
}

Ref<ITraverse> SurveyFactory::OpenBaselineFile(const Text& Filename) {
    return RaiseAsComError([&] {
        auto reader = QJBaseline::Create();
        reader->OpenSurvey(Filename);
        return Ref<ITraverse>(reader);
    });
}

Variant SurveyFactory::OpenSurveyFile(const Text& Filename) {
    // The return type is spelled out because the branches return references to different
    // interfaces, each of which has to convert to Variant.
    return RaiseAsComError([&]() -> Variant {
        if (HasExtension(Filename, ".qj") || HasExtension(Filename, ".cl")) return OpenQJSurveyFile(Filename);
        if (HasExtension(Filename, ".830")) return OpenTXB830SurveyFile(Filename);
        if (HasExtension(Filename, ".pro")) return OpenProSurveyFile(Filename);
        // OpenTraverseFile tests the extension again to reach its reader, so an extension added
        // here must be known there too.
        if (HasExtension(Filename, ".27") || HasExtension(Filename, ".83")) return OpenTraverseFile(Filename);
        if (HasExtension(Filename, ".bl")) return OpenBaselineFile(Filename);
        RaiseUnrecognized(Filename, "survey/traverse");
    });
}

}  // namespace tesl
