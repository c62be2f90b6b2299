#include <tessaline/readers/qj/QJBaselineOffsets.h>

#include <typeinfo>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/geometry/OffsetCalculator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/readers/qj/QJFailures.h>

namespace tesl {
namespace {

void SetSectionOffsets(const QJRecordContext& context, OffsetCalculator& calculator,
                       const Ref<QJCrossSection>& section) {
    // A range line without length, or with an end that did not read, meets nothing; it was
    // reported where it was declared.
    if (!section->RangeLineMeasures()) return;
    calculator.put_CrossSection(section);
    const Double x = calculator.IntersectX();
    const Double y = calculator.IntersectY();
    section->put_BaselineIntersectX(x);
    section->put_BaselineIntersectY(y);
    if (x == UndefinedValue || y == UndefinedValue) {
        context.ReportWithoutLine(kErrNoBaselineIntersection, SeverityWarning, "Update",
                                  "Cross-section (" + QuoteField(section->AltName()) + ") does not intersect baseline");
        return;
    }
    const Double distance = calculator.RangeStartToBaselineDistance();
    // The section's own points, ordered along the range line with their stations just set.
    const auto points = section->Points();
    while (const Ref<ISurveyPoint> point = points->GetNext()) {
        // A section's points are its own clones; the class is final, so comparing the exact
        // type answers what a query would, for less.
        ISurveyPoint& object = *point;
        QJSurveyPoint& target = typeid(object) == typeid(QJSurveyPoint) ? static_cast<QJSurveyPoint&>(object)
                                                                         : *query<QJSurveyPoint>(point);
        target.put_BaselineOffset(distance == UndefinedValue ? UndefinedValue
                                                             : CheckedSub(point->Station(), distance));
    }
}

}  // namespace

void SetBaselineOffsets(const QJRecordContext& context, const Ref<ITraverse>& baseline) {
    const Ref<OffsetCalculator> calculator = OffsetCalculator::Create();
    calculator->put_Baseline(baseline);
    QJSurveyState& state = context.state;
    // A section whose crossing or offsets cannot be worked out (an absurd coordinate overflows)
    // is left out, reported where it was declared.
    LeaveOutFailing(context, state.crossSections, state.openCrossSection, "Update",
                    [&](const Ref<QJCrossSection>& section) { SetSectionOffsets(context, *calculator, section); });
}

}  // namespace tesl
