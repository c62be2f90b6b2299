#pragma once
#include <memory>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/traverse/ZKVTraversePointIterator.h>

namespace tesl {

class LineReader;

// Reads a traverse file (".27", ".83"): a fixed-column report of a 25-line header and one
// four-line group per traverse point. Problems in the file are queued, never raised. It is
// the monitor of its points, which report through it when their station is read. Text between
// point groups is a note, reported at its line, and the points go on after it; text after the
// last group is the report's summary, read without a word, but for a point group's first line
// out of its columns or without its closing parenthesis, reported as a group not read.
class ZKVTraverse final : public ITraverse, public IMonitor, public std::enable_shared_from_this<ZKVTraverse> {
public:
    static Ref<ZKVTraverse> Create();

    // Reads the whole file and closes it. A file that cannot be opened raises to the caller.
    void OpenTraverse(const Text& Filename);

    Text JobNumber() override { return jobNumber_; }
    Text OriginalFileName() override { return monitor_->Filename(); }
    Text HorizontalDatum() override { return horizontalDatum_; }
    Text HorizontalEpoch() override { return {}; }
    Double HorizontalAccuracy() override { return UndefinedValue; }
    Text HorizontalAccuracyClass() override { return {}; }
    Date TraverseDate() override { return traverseDate_; }
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return {}; }
    Text Title() override { return title_; }
    Text Projection() override { return projection_; }
    Text Units() override { return "Feet"; }
    // A new iterator on every call, over the same point objects.
    Ref<ITraversePointIterator> TraversePoints() override;
    Ref<ISurveyErrorQueue> Errors() override { return monitor_->errorQueue(); }
    Text Comments() override { return {}; }

    Text Filename() override { return monitor_->Filename(); }
    Long LineNumber() override { return monitor_->LineNumber(); }
    void put_LineNumber(const Long& value) override { monitor_->put_LineNumber(value); }
    void AppendError(const Text& message) override { monitor_->AppendError(message); }
    Ref<ISurveyErrorQueue> errorQueue() override { return monitor_->errorQueue(); }

private:
    void ReadHeaderLine(const Text& line);
    void ReadPointGroups(LineReader& file);

    // The file name, the line being read and the error queue.
    Ref<ReaderMonitor> monitor_ = ReaderMonitor::Create({}, GenericSurveyErrorQueue::Create());
    Text jobNumber_;
    Date traverseDate_ = UndefinedDate;
    Text title_;
    Text fieldBook_;
    Text horizontalDatum_;
    Text projection_;
    std::shared_ptr<TraversePointList> points_ = std::make_shared<TraversePointList>();
};

}  // namespace tesl
