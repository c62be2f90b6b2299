#pragma once
#include <memory>

#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/readers/qj/QJRecordReader.h>
#include <tessaline/readers/qj/QJSurveyState.h>

namespace tesl {

struct QJRecordContext;

// Whether a reader reads the baseline file that its #B00 record names. A baseline file read
// for a survey ignores the one it names in turn, so files that name each other cannot recurse.
enum class NamedBaseline { Read, Ignore };

// The reader of one QJ survey file (".qj", ".cl", and ".bl" for the baseline reader) and,
// once read, the survey itself. It is the monitor of the parsers and of the objects it
// builds; those that keep it hold it weakly, so releasing the survey frees them all.
class QJSurvey final : public ISurvey, public IMonitor, public std::enable_shared_from_this<QJSurvey> {
public:
    static Ref<QJSurvey> Create(NamedBaseline named = NamedBaseline::Read);
    explicit QJSurvey(NamedBaseline named = NamedBaseline::Read);
    ~QJSurvey() override;

    // Reads the whole file and closes it. Raises when the file cannot be opened; problems in
    // its content are queued, never raised.
    void OpenSurvey(const Text& Filename);
    void CloseSurvey();
    // The points of the file's baseline point records, in file order: the same list on every
    // call.
    std::shared_ptr<TraversePointList> BaselinePoints() { return state_->baselinePoints; }

    Text JobNumber() override { return state_->jobNumber; }
    Text Title() override { return state_->title.ToString(); }
    Text Comments() override { return state_->comments.ToString(); }
    Text OriginalFileName() override { return state_->originalFileName; }
    Text Contractor() override { return state_->contractor; }
    Text HorizontalDatum() override { return state_->horizontalDatum; }
    Text VerticalDatum() override { return state_->verticalDatum; }
    Text Epoch() override { return state_->epoch; }
    Text Location() override { return state_->location; }
    Text SurveyOrder() override { return state_->surveyOrder; }
    Ref<ICrossSectionIterator> CrossSections() override;
    Ref<IProfileCenterlineIterator> ProfileCenterlines() override;
    Date SurveyDate() override { return state_->surveyDate; }
    Date SurveyStartDate() override { return state_->surveyDate; }
    Date SurveyEndDate() override { return state_->surveyEndDate; }
    Ref<IMiscShotPointIterator> MiscShotPoints() override;
    Ref<ISurveyAreaIterator> Areas() override;
    Text Units() override { return state_->units; }
    Text Projection() override { return state_->projection; }
    Ref<IVerticalControlIterator> VerticalControls() override;
    Ref<IGageIterator> Gages() override;
    Ref<ISurveyErrorQueue> Errors() override { return monitor_->errorQueue(); }
    Text FieldBook() override { return state_->fieldBook; }
    Text PageNumber() override { return state_->pageNumber; }
    Ref<ICrewMemberIterator> CrewMembers() override;
    Ref<IEquipmentIterator> Equipment() override;
    Ref<IWeatherIterator> Weather() override;
    // The baseline file read anew on every call, or no object. A missing file, or one named
    // like the survey file, is reported on this survey's queue on every call; the baseline
    // file's own problems go to the baseline's queue.
    Ref<ITraverse> Baseline() override;
    // The folder of the survey file and the #B00 name, whether or not that file exists;
    // empty without #B00.
    Text BaselineFileName() override;
    Double CombinedScaleFactor() override { return state_->combinedScaleFactor; }
    Text version() override { return state_->version; }
    Text HorizontalEpoch() override { return state_->horizontalEpoch; }
    Text HorizontalAccuracyClass() override { return state_->horizontalAccuracyClass; }
    Double VerticalAccuracy() override { return state_->verticalAccuracy; }
    Text ParishName() override { return state_->parishName; }
    Text ContractNumber() override { return state_->contractNumber; }
    Double HorizontalAccuracy() override { return state_->horizontalAccuracy; }
    Text VerticalAccuracyClass() override { return state_->surveyOrder; }
    Text QuadName() override { return state_->quadName; }
    // The description of a code of the folder's "CODES.DAT"; empty for any other code.
    Text GetCustomCode(const Text& Code) override;
    Boolean HasCustomCode(const Text& Code) override { return state_->codes.Exists(Code); }

    Text Filename() override { return monitor_->Filename(); }
    Long LineNumber() override { return monitor_->LineNumber(); }
    void put_LineNumber(const Long& value) override { monitor_->put_LineNumber(value); }
    // Queues the message at the current line with the default severity.
    void AppendError(const Text& message) override { monitor_->AppendError(message); }
    Ref<ISurveyErrorQueue> errorQueue() override { return monitor_->errorQueue(); }

private:
    // Back to the state a reader starts a file from, with a new error queue and no file open.
    void Reset();
    // Reads the open file to its end, then commits what is pending and closes the last
    // feature. A record, point or feature that fails is left out with its failure queued at
    // its line; only the file failing or memory running out end the reading, with one report
    // (-200010, without line).
    void Update();
    void ReadRecords(const QJRecordContext& context);
    void CommitPending(const QJRecordContext& context);
    // The baseline when it has points, else no object.
    Ref<ITraverse> UsableBaseline();
    // The cross sections' baseline crossings and their points' offsets from it, then the
    // profiles' stations, along the baseline when there is one.
    void ApplyBaseline(const QJRecordContext& context);

    NamedBaseline named_;
    // The file name, the current line and the error queue.
    Ref<ReaderMonitor> monitor_;
    std::unique_ptr<QJSurveyState> state_;
    // The file, open only while OpenSurvey runs.
    std::unique_ptr<QJRecordReader> file_;
};

}  // namespace tesl
