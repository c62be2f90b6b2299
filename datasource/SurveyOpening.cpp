#include <tessaline/datasource/SurveyOpening.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

const Procedure kGetTraverseFile{"GetTraverseFile", "SurveyUtilities", TopLevel, DisplayErrorDialog};

// Records the path as the file opened last, clears the file's old entries, reads it with
// `open` and hands the reader's problems to the log. Entries filed straight into the log
// while the file is read name it, whatever scoped name the caller had set.
template <class Opened, class Open>
Ref<Opened> OpenLogged(const Text& path, Open&& open) {
    CurrentThreadState().LastSurveyFileName = path;
    const Ref<IErrorLog> log = CurrentErrorLog();
    log->RemoveSurveyFileFromErrorTreeGUI(path);
    const ScopedLogFileName readingFile(path);
    const Ref<Opened> opened = open(*SurveyFactory::Create());
    log->PullErrors(opened->Errors());
    return opened;
}

}  // namespace

Text LastSurveyFileName() { return CurrentThreadState().LastSurveyFileName; }

Ref<ISurvey> GetSurveyFile(const Text& path) {
    return OpenLogged<ISurvey>(path, [&](SurveyFactory& factory) {
        const Ref<ISurvey> survey = query<ISurvey>(factory.OpenSurveyFile(path).AsObject());
        if (!survey) RaiseRuntimeError(TypeMismatch);
        return survey;
    });
}

Ref<ITraverse> GetTraverseFile(const Text& path) {
    return guarded(kGetTraverseFile, Ref<ITraverse>{}, [&] {
        return OpenLogged<ITraverse>(path, [&](SurveyFactory& factory) { return factory.OpenTraverseFile(path); });
    });
}

}  // namespace tesl
