#pragma once
#include <memory>
#include <optional>

#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/lookup/CodeDictionary.h>

namespace tesl {

// What the TXB830 and PRO readers share: the fixed-column header records T01 to T07 and the
// survey values they give, the members neither format has, the custom point codes of the
// survey's folder, and the monitor through which the reader, its parsers and its features
// report. The survey file stays open for reading until the reader is released.
class FixedColumnSurvey : public ISurvey, public IMonitor, public std::enable_shared_from_this<FixedColumnSurvey> {
public:
    Text JobNumber() override { return jobNumber_; }
    Text Title() override { return title_; }
    Text Comments() override { return {}; }
    Text OriginalFileName() override { return originalFileName_; }
    Text Contractor() override { return contractor_; }
    Text HorizontalDatum() override { return horizontalDatum_; }
    Text VerticalDatum() override { return verticalDatum_; }
    Text Epoch() override { return epoch_; }
    Text Location() override { return location_; }
    Text SurveyOrder() override { return surveyOrder_; }
    // One date stands for the day of the whole survey; date value 0 without a T03 record.
    Date SurveyDate() override { return surveyDate_; }
    Date SurveyStartDate() override { return surveyDate_; }
    Date SurveyEndDate() override { return surveyDate_; }
    Ref<IMiscShotPointIterator> MiscShotPoints() override;
    Ref<ISurveyAreaIterator> Areas() override;
    Text Units() override { return units_; }
    Text Projection() override { return projection_; }
    Ref<ISurveyErrorQueue> Errors() override { return monitor_->errorQueue(); }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Ref<ICrewMemberIterator> CrewMembers() override;
    Ref<IEquipmentIterator> Equipment() override;
    Ref<IWeatherIterator> Weather() override;
    Ref<ITraverse> Baseline() override { return {}; }
    Text BaselineFileName() override { return {}; }
    Double CombinedScaleFactor() override { return UndefinedValue; }
    Text version() override { return {}; }
    Text HorizontalEpoch() override { return {}; }
    Text HorizontalAccuracyClass() override { return {}; }
    Double VerticalAccuracy() override { return 0; }
    Text ParishName() override { return {}; }
    Text ContractNumber() override { return {}; }
    Double HorizontalAccuracy() override { return 0; }
    Text VerticalAccuracyClass() override { return {}; }
    Text QuadName() override { return {}; }
    // The description of a code of the folder's "CODES.DAT"; empty for any other code, even
    // one the value domain knows.
    Text GetCustomCode(const Text& Code) override;
    Boolean HasCustomCode(const Text& Code) override { return codes_.Exists(Code); }

    Text Filename() override { return monitor_->Filename(); }
    Long LineNumber() override { return monitor_->LineNumber(); }
    void put_LineNumber(const Long& value) override { monitor_->put_LineNumber(value); }
    // Queues the message at the current line with the default severity.
    void AppendError(const Text& message) override { monitor_->AppendError(message); }
    Ref<ISurveyErrorQueue> errorQueue() override { return monitor_->errorQueue(); }

    const tesl::CodeDictionary& CodeDictionary() const { return codes_; }

protected:
    FixedColumnSurvey();

    // Stores the file name, loads the folder's custom point codes and opens the file, in that
    // order; a file or a "CODES.DAT" saved as UTF-16 is reported, with the given source. A file
    // that cannot be opened, or a "CODES.DAT" that cannot be read, raises.
    void BeginReading(const Text& Filename, const Text& source);
    LineReader& File() { return *file_; }

    // Reads the header records T01, T02, T03, T05, T06 and T07 (the record without its
    // trailing blanks); source names the reader's dispatcher in the messages. False for any
    // other tag, which the reader handles itself.
    bool ReadHeaderRecord(const Text& record, const Text& source);

    // The record without its trailing blanks.
    static Text WithoutTrailingBlanks(const Text& record);

    // Queues a numbered problem at the current line.
    void ReportError(Long number, Long severity, const Text& source, const Text& description);

private:
    // T01, T02 or T03, long enough to hold its three fields.
    void ReadThreeFields(const Text& record, const Text& tag);

    Ref<ReaderMonitor> monitor_;
    std::optional<LineReader> file_;
    tesl::CodeDictionary codes_;
    Text originalFileName_;
    Text surveyOrder_;
    Text horizontalDatum_;
    Text jobNumber_;
    Text units_;
    Text verticalDatum_;
    Date surveyDate_;
    Text projection_;
    Text epoch_;
    Text contractor_;
    Text location_;
    Text title_;
};

}  // namespace tesl
