#include <tessaline/readers/qj/QJSurvey.h>

#include <optional>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/files/FileInFolder.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/readers/qj/QJBaseline.h>
#include <tessaline/readers/qj/QJBaselineOffsets.h>
#include <tessaline/readers/qj/QJFailures.h>
#include <tessaline/readers/qj/QJRecordContext.h>

// The survey's baseline: the file its #B00 names, read on every request, and what the
// survey's update takes from it.
namespace tesl {
namespace {

constexpr const char* kBaselineProcedure = "ISurvey_Baseline";

}  // namespace

Ref<ITraverse> QJSurvey::Baseline() {
    const Text& name = state_->baselineFileName;
    if (named_ == NamedBaseline::Ignore || name.empty()) return nullptr;
    const QJRecordContext context{*state_, Ref<IMonitor>(shared_from_this())};
    if (CompareKey(name, vbTextCompare) == CompareKey(SurveyFileNameOf(Filename()), vbTextCompare)) {
        context.Report(kErrInvalidHeaderRecord, SeverityError, kBaselineProcedure,
                       "Invalid baseline filename. #B00 record can not be the same as the survey file name.");
        return nullptr;
    }
    // Only a plain name in the survey's own folder is looked up: nothing outside it is opened.
    const Text folder = SurveyFolderOf(Filename());
    const std::optional<Text> path = IsPlainFileName(name) ? FindFileIgnoringCase(folder, name) : std::nullopt;
    if (!path) {
        context.Report(kErrBaselineMissing, SeverityError, kBaselineProcedure,
                       "Baseline File Not Found : " + JoinSurveyPath(folder, name));
        return nullptr;
    }
    const Ref<QJBaseline> baseline = QJBaseline::Create(NamedBaseline::Ignore);
    try {
        baseline->OpenSurvey(*path);
    } catch (const ComError& failure) {
        PassOnOutOfMemory(failure);
        // The failure lands on the survey's queue, where the system's text alone names no file.
        throw ComError(failure.Number(), failure.Source(), failure.Description() + " : " + *path);
    }
    return baseline;
}

Text QJSurvey::BaselineFileName() {
    const Text& name = state_->baselineFileName;
    return name.empty() ? Text() : JoinSurveyPath(SurveyFolderOf(Filename()), name);
}

Ref<ITraverse> QJSurvey::UsableBaseline() {
    const Ref<ITraverse> baseline = Baseline();
    if (!baseline) return nullptr;
    const Ref<ITraversePointIterator> points = baseline->TraversePoints();
    return points && points->Size() > 0 ? baseline : nullptr;
}

void QJSurvey::ApplyBaseline(const QJRecordContext& context) {
    const Ref<ITraverse> baseline = UsableBaseline();
    // The calculator gets a reading of its own: every request of the baseline reads the file.
    if (baseline) SetBaselineOffsets(context, Baseline());
    // A profile that cannot be stationed keeps its points without stations, reported where it
    // was declared.
    for (const Ref<QJProfileCenterline>& profile : state_->profiles) {
        Settled(context, profile->DeclaredLine(), "Update", [&] { profile->BuildStationing(baseline); });
    }
}

}  // namespace tesl
