#pragma once
#include <optional>

#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

struct IErrorLog;
struct ISurveyValueDomain;
struct ISurveyCoordinateSystemDomain;

// The library's state that exists once per thread and lives until the library is unloaded.
// The services of the thread (error dialog, message boxes, file system) are kept apart, in
// CurrentServices().
struct ThreadState {
    // Path of the survey file opened last on this thread; empty before the first opening.
    Text LastSurveyFileName;
    // While a ScopedLogFileName lives: the file that entries filed straight into the error log
    // name instead of LastSurveyFileName.
    std::optional<Text> LogFileNameOverride;

    // The configuration paths found on this thread; empty while not found.
    Text DomainFilePath;
    Text CoordSysFilePath;
    Text CoordSysPrjPath;

    // The reference tables shared by the thread's objects; no object until made by the
    // workspace factory helper or on first use.
    Ref<ISurveyValueDomain> SharedValueDomain;
    Ref<ISurveyCoordinateSystemDomain> SharedCoordSysDomain;

    // The error log of the thread, made by its first use.
    Ref<IErrorLog> ErrorLog;
};

ThreadState& CurrentThreadState();

// The file that an entry filed straight into the error log (not through a reader's queue)
// names: the scoped override when one is set, else the file opened last.
Text LogEntryFileName();

// Back to the state of a new thread, with the default services installed again, a new
// message loop and no running applications.
void ResetThreadState();

}  // namespace tesl
