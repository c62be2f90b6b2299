#include <tessaline/readers/qj/QJFeatureClosing.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/readers/qj/QJFailures.h>

namespace tesl {
namespace {

constexpr const char* kClosingProcedure = "ClearDataRecords";

bool GageIsIncomplete(QJGage& gage) {
    return gage.WaterSurfaceElevation() == UndefinedValue || gage.MeasurementDate() == UndefinedDate;
}

bool HasThinHole(QJSurveyArea& area) {
    auto holes = area.AreaRing()->InternalRings();
    while (auto hole = holes->GetNext()) {
        if (hole->SurveyPoints()->Size() < 3) return true;
    }
    return false;
}

}  // namespace

void ClearDataRecords(const QJRecordContext& context) {
    QJSurveyState& state = context.state;
    auto report = [&](const Text& message) {
        context.Report(kErrInvalidDataRecord, SeverityError, kClosingProcedure, message);
    };
    if (state.currentGage && GageIsIncomplete(*state.currentGage)) {
        report("Invalid gage record. A gage must define a time (#G04) and a water surface elevation (#G03) "
               "before the declaration of a feature record (#X01, #P01, #M01, or #A01).");
    }
    if (state.openCrossSection) {
        // Ordering the points along the range line fails on an absurd coordinate: the section
        // is then left out, reported where it was declared.
        const Ref<QJCrossSection>& section = state.openCrossSection;
        std::size_t shown = 0;
        if (!Settled(context, section->DeclaredLine(), kClosingProcedure,
                     [&] { shown = section->ShownPointCount(); })) {
            state.crossSections.pop_back();
        } else if (shown < 2) {
            state.crossSections.pop_back();
            report("Prior Cross-section must have at least two points.");
        }
    }
    if (state.openProfile && state.openProfile->Points()->Size() < 2) {
        state.profiles.pop_back();
        report("Prior Profile must have at least two points.");
    }
    if (state.openArea) {
        if (state.openArea->AreaRing()->SurveyPoints()->Size() < 3) {
            state.areas.pop_back();
            report("Prior Survey Area external ring must have at least three points.");
        }
        if (HasThinHole(*state.openArea)) report("Prior Survey Area internal rings should have at least three points.");
    }
    // A list reserved as long as the feature before grew by doubling where this one is longer:
    // the room beyond its points is the next feature's to take.
    if (state.openCrossSection) state.openCrossSection->FitPoints();
    if (state.openProfile) state.openProfile->FitPoints();
    state.openCrossSection = nullptr;
    state.openProfile = nullptr;
    state.openMiscShot = nullptr;
    state.openArea = nullptr;
    state.holeRejected = false;
    state.islandRejected = false;
}

}  // namespace tesl
