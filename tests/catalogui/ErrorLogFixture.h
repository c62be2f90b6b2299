/*
 * Gives error log tests their input builders and a fixture that takes the calling thread's log
 * once the recording services are set up.
 */
#pragma once
#include <vector>

#include <tessaline/catalogui/frmErrorLog.h>
#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/controls/TreeLines.h"

namespace tesl {

// The line number is passed on as given, 0 and -1 included; severity is 1 unless stated.
Ref<ISurveyError> MakeError(const Text& fileName, Long lineNumber, const Text& description, Long severity = 1);

Ref<ISurveyErrorQueue> QueueOf(const std::vector<Ref<ISurveyError>>& errors);

// A new thread's error log, with recording services.
class ErrorLogFixture : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        log = ThreadErrorLog();
    }

    TreeView& Tree() { return log->TreeView1(); }

    Ref<frmErrorLog> log;
};

}  // namespace tesl
