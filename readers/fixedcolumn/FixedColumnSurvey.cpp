/*
 * Reads the header records that the two fixed-column formats share and keeps their values for the
 * survey's getters. BeginReading comes first: it names the file, loads the custom codes and opens
 * the reader that File hands out. Each record then goes to ReadHeaderRecord, which picks the
 * fields by tag and stores them. Problems go to the monitor's queue with its current file name and
 * line number, so the line number must be kept up to date while reading.
 */
#include <tessaline/readers/fixedcolumn/FixedColumnSurvey.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/readers/entities/CrewMemberIterator.h>
#include <tessaline/readers/entities/EquipmentIterator.h>
#include <tessaline/readers/entities/QJMiscShotPointIterator.h>
#include <tessaline/readers/entities/QJSurveyAreaIterator.h>
#include <tessaline/readers/entities/WeatherIterator.h>

namespace tesl {
namespace {

// T01 to T03 hold three fields each; the last starts in column 74 or 75.
constexpr std::size_t kThreeFieldLength = 73;
// T05 to T07 hold one text from column 20 to the end.
constexpr std::size_t kLabelLength = 20;

// What a T01, T02 or T03 record too short to hold its three fields is told, after its tag.
Text LayoutOf(const Text& tag) {
    if (tag == "T01") {
        return " is invalid. Filename should start in column 20, order in column 50, and hoziontal datum in column 75.";
    }
    if (tag == "T02") {
        return " is invalid. Job should start in column 20, units in column 50, and vertical datum in column 75.";
    }
    return " is invalid. Survey date should start in column 20, zone in column 50, epoch in column 75.";
}

}  // namespace

// The monitor starts with an empty file name; BeginReading supplies the real one.
FixedColumnSurvey::FixedColumnSurvey() : monitor_(ReaderMonitor::Create({}, GenericSurveyErrorQueue::Create())) {}

// This getter and the four after it answer a new iterator that nothing has been put into, not a
// null Ref.
Ref<IMiscShotPointIterator> FixedColumnSurvey::MiscShotPoints() { return QJMiscShotPointIterator::Create(); }

Ref<ISurveyAreaIterator> FixedColumnSurvey::Areas() { return QJSurveyAreaIterator::Create(); }

Ref<ICrewMemberIterator> FixedColumnSurvey::CrewMembers() { return CrewMemberIterator::Create(); }

Ref<IEquipmentIterator> FixedColumnSurvey::Equipment() { return EquipmentIterator::Create(); }

Ref<IWeatherIterator> FixedColumnSurvey::Weather() { return WeatherIterator::Create(); }

// The check comes first because LookupCodeDescription would otherwise go on to the value domain,
// which may also file a log entry.
Text FixedColumnSurvey::GetCustomCode(const Text& Code) {
    return codes_.Exists(Code) ? LookupCodeDescription(Code, codes_) : SharedText{};
}

void FixedColumnSurvey::BeginReading(const Text& Filename, const Text& source) {
    // Must precede the loading of the codes, which finds the folder through the monitor's file
    // name.
    monitor_->put_Filename(Filename);
    LoadCodeDictionary(*monitor_, source, codes_);
    // File dereferences this optional, so it may be used only once this line has succeeded.
    file_.emplace(Filename);
    ReportUtf16File(file_->Utf16ByteOrder(), *monitor_, source);
}

bool FixedColumnSurvey::ReadHeaderRecord(const Text& record, const Text& source) {
    const Text tag = record.substr(0, 3);
    if (tag == "T01" || tag == "T02" || tag == "T03") {
        if (record.size() >= kThreeFieldLength) {
            ReadThreeFields(record, tag);
        } else {
            ReportError(kErrInvalidHeaderRecord, SeverityError, source, "Header record " + tag + LayoutOf(tag));
        }
        // A record that is too short is reported but still counts as handled, so the caller does
        // not treat its tag as unknown. The fields keep their earlier values.
        return true;
    }
    if (tag == "T05" || tag == "T06" || tag == "T07") {
        // A record without a text leaves the field as it was, and a later record with the same tag
        // overwrites an earlier one.
        if (record.size() > kLabelLength) {
            Text& field = tag == "T05" ? contractor_ : tag == "T06" ? location_ : title_;
            // The whole record length is passed as the width; it exceeds what is left after column
            // 20, so the width never cuts the text short.
            field = GetFixedField(record, 20, static_cast<Long>(record.size()));
        }
        return true;
    }
    return false;
}

void FixedColumnSurvey::ReadThreeFields(const Text& record, const Text& tag) {
    if (tag == "T01") {
        originalFileName_ = GetFixedField(record, 20, 21);
        surveyOrder_ = GetFixedField(record, 50, 1);
        horizontalDatum_ = GetFixedField(record, 74, 6);
    } else if (tag == "T02") {
        jobNumber_ = GetFixedField(record, 20, 8);
        units_ = GetFixedField(record, 50, 6);
        verticalDatum_ = GetFixedField(record, 74, 8);
    } else {
        // The survey passes itself as the monitor, so that a bad date is reported at the current
        // line. shared_from_this needs an object already owned by a shared pointer, so this cannot
        // run from a constructor.
        surveyDate_ =
            ParseDate(Ref<IMonitor>(shared_from_this()), GetFixedField(record, 20, 11), "Invalid Date String");
        projection_ = GetFixedField(record, 50, 12);
        epoch_ = GetFixedField(record, 74, 8);
    }
}

Text FixedColumnSurvey::WithoutTrailingBlanks(const Text& record) {
    // For a record of blanks only, find_last_not_of answers npos, and adding 1 wraps it to 0,
    // which gives an empty text. "T05  " has its last non-blank at index 2, so 3 characters stay.
    return record.substr(0, record.find_last_not_of(' ') + 1);
}

void FixedColumnSurvey::ReportError(Long number, Long severity, const Text& source, const Text& description) {
    PropogateError(Errors(), Filename(), number, severity, source, LineNumber(), description);
}

}  // namespace tesl
