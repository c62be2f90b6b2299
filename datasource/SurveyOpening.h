#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The path given to the latest GetSurveyFile or GetTraverseFile on this thread, set before the
// file is read, so it also names a file whose opening failed; empty before the first.
Text LastSurveyFileName();

// Opens a survey file that is not a traverse or baseline file through the survey factory.
// The file's earlier error-log entries are removed before it is read, so what the domain
// lookups log while it is read (under this path) stays; the reader's problems then go to the
// log. Has no handler: a file that cannot be read, an extension no reader handles or a
// traverse raise to the caller, with the file's old entries already gone.
Ref<ISurvey> GetSurveyFile(const Text& path);

// The same for a traverse (".27", ".83") or baseline (".bl") file, under the common handler
// (top level, error dialog): a failure is reported and answers no object.
Ref<ITraverse> GetTraverseFile(const Text& path);

}  // namespace tesl
