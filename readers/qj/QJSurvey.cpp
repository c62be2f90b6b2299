/*
 * Drives the reading of one QJ file. OpenSurvey starts from a new state and monitor, loads the
 * custom codes, opens the file and runs Update, which dispatches one record after another into the
 * shared state_. Once the records end, Update commits the objects still pending, and only then
 * applies the baseline and clears the data records. Each step gets a context that carries the
 * state and the survey itself as monitor.
 */
#include <tessaline/readers/qj/QJSurvey.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/readers/entities/PointArena.h>
#include <tessaline/readers/lookup/CodeDictionary.h>
#include <tessaline/readers/qj/QJDispatch.h>
#include <tessaline/readers/qj/QJFailures.h>
#include <tessaline/readers/qj/QJFeatureClosing.h>
#include <tessaline/readers/qj/QJNoDuplicate.h>
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

Ref<QJSurvey> QJSurvey::Create(NamedBaseline named) { return MakeRef<QJSurvey>(named); }

QJSurvey::QJSurvey(NamedBaseline named) : named_(named) { Reset(); }

QJSurvey::~QJSurvey() { CloseSurvey(); }

void QJSurvey::Reset() {
    CloseSurvey();
    monitor_ = ReaderMonitor::Create({}, GenericSurveyErrorQueue::Create());
    state_ = std::make_unique<QJSurveyState>();
}

void QJSurvey::CloseSurvey() { file_.reset(); }

void QJSurvey::OpenSurvey(const Text& Filename) {
    RunReading([&] {
        // The points that the features keep are made side by side.
        PointArena arena;
        const PointArena::Scope arenaScope(arena);
        Reset();
        const Text source = "Tesl.QJSurvey.OpenSurvey";
        // Must follow Reset, which replaces the monitor: a name set earlier would be lost with the
        // old one. Baseline later takes the survey's folder from this name.
        monitor_->put_Filename(Filename);
        LoadCodeDictionary(*monitor_, source, state_->codes);
        file_ = std::make_unique<QJRecordReader>(Filename);
        ReportUtf16File(file_->Utf16ByteOrder(), *monitor_, source);
        Update();
        CloseSurvey();
    });
}

void QJSurvey::Update() {
    // shared_from_this needs a survey that already has a shared owner, as Create gives it; on a
    // plain local object it would throw.
    const QJRecordContext context{*state_, Ref<IMonitor>(shared_from_this())};
    try {
        ReadRecords(context);
        CommitPending(context);
        // Taken after the last record, when currentDate is the date last in effect. If no record
        // set one, UndefinedDate replaces the initial 0.0.
        state_->surveyEndDate = state_->currentDate;
        ApplyBaseline(context);
        // A section dropped here has already received its baseline values.
        ClearDataRecords(context);
    } catch (const std::exception& failure) {
        context.ReportWithoutLine(kErrOperationFailed, SeverityError, "Update", FailureDescription(failure));
        PassOnToOuterReading(failure);
    }
}

void QJSurvey::ReadRecords(const QJRecordContext& context) {
    while (true) {
        const Text& record = file_->ReadNextRecord();
        // Set before the end test, so that after the last record the monitor stands at the file's
        // last line, trailing blank and comment lines included.
        put_LineNumber(file_->LineNumber());
        if (record.empty()) return;
        // A record that fails is left out, reported at its own line; the next one is read.
        Settled(context, file_->LineNumber(), "DispatchRecord",
                [&] { DispatchRecord(context, record, file_->DataLineNumbers()); });
    }
}

void QJSurvey::CommitPending(const QJRecordContext& context) {
    QJSurveyState& state = *state_;
    // The first benchmark of a name is kept; a later one is dropped here without a message, unlike
    // the duplicates below.
    if (state.currentBenchmark && !state.benchmarks.Exists(state.currentBenchmark->Name())) {
        state.benchmarks.Add(state.currentBenchmark->Name(), state.currentBenchmark);
    }
    if (state.pendingWeather) {
        // The time stamp is part of WeatherKey, so it has to be set before the duplicate check:
        // the same texts under another date make a separate observation.
        state.pendingWeather->put_TimeStamp(state.currentDate);
        AddNoDuplicate(context, state.weather, state.pendingWeather, "Duplicate weather observation ignored");
    }
    if (state.pendingEquipment) {
        state.pendingEquipment->put_Description(state.equipmentDescription.ToString());
        AddNoDuplicate(context, state.equipment, state.pendingEquipment, "Duplicate equipment ignored");
    }
}

}  // namespace tesl
