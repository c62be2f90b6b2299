#pragma once
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The log that lists the problems of every survey file read on a thread. The catalog UI
// implements it; the layers below know only this.
struct TESL_API IErrorLog : virtual IObject {
    // Empties the queue into the log.
    virtual void PullErrors(const Ref<ISurveyErrorQueue>& queue) = 0;
    // Removes all entries of one survey file.
    virtual void RemoveSurveyFileFromErrorTreeGUI(const Text& fileName) = 0;
};

using ErrorLogFactory = Ref<IErrorLog> (*)();

// Installed once, when the library loads, by the layer that implements the log.
void RegisterErrorLogFactory(ErrorLogFactory factory);

// The calling thread's error log, made by the thread's first call; no object when no log
// was registered.
Ref<IErrorLog> CurrentErrorLog();

}  // namespace tesl
