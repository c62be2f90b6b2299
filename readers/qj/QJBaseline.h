#pragma once
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/readers/qj/QJSurvey.h>

namespace tesl {

// A baseline file (".bl"): a QJ file whose baseline point records list the points of a survey
// baseline, presented as a traverse. It keeps no state of its own: an inner QJ reader reads
// the file, and every member answers from it.
class QJBaseline final : public ITraverse, public IMonitor {
public:
    // The inner reader reads the baseline file that the file's #B00 names, or ignores it.
    static Ref<QJBaseline> Create(NamedBaseline named = NamedBaseline::Read);
    explicit QJBaseline(NamedBaseline named);

    // Reads the whole file with the inner reader. A file that cannot be opened raises; the
    // problems in its content go to the inner reader's queue.
    void OpenSurvey(const Text& Filename) { survey_->OpenSurvey(Filename); }

    Text JobNumber() override { return survey_->JobNumber(); }
    Text OriginalFileName() override { return survey_->OriginalFileName(); }
    Text HorizontalDatum() override { return survey_->HorizontalDatum(); }
    Text HorizontalEpoch() override { return survey_->HorizontalEpoch(); }
    Double HorizontalAccuracy() override { return survey_->HorizontalAccuracy(); }
    Text HorizontalAccuracyClass() override { return survey_->HorizontalAccuracyClass(); }
    Date TraverseDate() override { return survey_->SurveyDate(); }
    Text FieldBook() override { return survey_->FieldBook(); }
    Text PageNumber() override { return survey_->PageNumber(); }
    Text Title() override { return survey_->Title(); }
    Text Projection() override { return survey_->Projection(); }
    Text Units() override { return survey_->Units(); }
    // A new iterator on every call over the points of the baseline point records, in file order.
    Ref<ITraversePointIterator> TraversePoints() override;
    Ref<ISurveyErrorQueue> Errors() override { return survey_->Errors(); }
    Text Comments() override { return survey_->Comments(); }

    Text Filename() override { return survey_->Filename(); }
    Long LineNumber() override { return survey_->LineNumber(); }
    void put_LineNumber(const Long& value) override { survey_->put_LineNumber(value); }
    void AppendError(const Text& message) override { survey_->AppendError(message); }
    Ref<ISurveyErrorQueue> errorQueue() override { return survey_->errorQueue(); }

private:
    Ref<QJSurvey> survey_;
};

}  // namespace tesl
