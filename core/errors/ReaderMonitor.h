#pragma once
#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// The monitor a reader owns and lends to the objects it builds: the file being read, the
// line being handled and the queue that collects the problems found.
class ReaderMonitor final : public IMonitor {
public:
    static Ref<ReaderMonitor> Create(const Text& fileName, const Ref<ISurveyErrorQueue>& queue);

    Text Filename() override { return fileName_; }
    Long LineNumber() override { return lineNumber_; }
    void put_LineNumber(const Long& value) override { lineNumber_ = value; }
    // Queues the message with the file name, the current line and the default severity.
    void AppendError(const Text& message) override;
    Ref<ISurveyErrorQueue> errorQueue() override { return queue_; }

    void put_Filename(const Text& value) { fileName_ = value; }

private:
    Text fileName_;
    Long lineNumber_ = 0;
    Ref<ISurveyErrorQueue> queue_;
};

}  // namespace tesl
