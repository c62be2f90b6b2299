#pragma once
#include <vector>

#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// A monitor that keeps every reported message, in order.
class RecordingMonitor final : public IMonitor {
public:
    Text Filename() override { return "test.qj"; }
    Long LineNumber() override { return line_; }
    void put_LineNumber(const Long& value) override { line_ = value; }
    void AppendError(const Text& message) override { messages.push_back(message); }
    Ref<ISurveyErrorQueue> errorQueue() override { return nullptr; }

    std::vector<Text> messages;

private:
    Long line_ = 0;
};

}  // namespace tesl
