/*
 * Builds the nested rings of an area point by point and keeps the values recorded with it. The
 * exterior points come first, since each hole point is tested against the exterior ring as it
 * stands at that moment, and each island point against its hole in the same way. The reader opens
 * a hole or island, then adds points to it until one is refused. InHole and InIsland tell it which
 * ring is still open.
 */
#include <tessaline/readers/entities/QJSurveyArea.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/parse/NoValue.h>

namespace tesl {
namespace {

// Only the member's name varies between calls; the class name and the handling of a failure are
// the same for all that use it.
Procedure AreaProc(const char* name) { return {name, "QJSurveyArea", TopLevel, DisplayErrorDialog}; }

// Whether the point lies inside the polygon of the ring's points as they stand now.
Boolean LiesInside(const Ref<ISurveyPoint>& point, QJAreaRing& ring) { return ring.Contains(point->X(), point->Y()); }

}  // namespace

Ref<QJSurveyArea> QJSurveyArea::Create() { return MakeRef<QJSurveyArea>(); }

Ref<IAreaRing> QJSurveyArea::AreaRing() {
    // The area's own ring is given out, so points added later show through it.
    return guarded(AreaProc("ISurveyArea_AreaRing"), Ref<IAreaRing>(), [&] { return Ref<IAreaRing>(exterior_); });
}

Text QJSurveyArea::AltName() {
    return guarded(AreaProc("ISurveyArea_AltName"), Text(), [&] { return altName_; });
}

Ref<IVerticalControl> QJSurveyArea::Benchmark() {
    return guarded(AreaProc("ISurveyArea_Benchmark"), Ref<IVerticalControl>(), [&] { return benchmark_; });
}

Text QJSurveyArea::FieldBook() {
    return guarded(AreaProc("ISurveyArea_FieldBook"), Text(), [&] { return fieldBook_; });
}

Text QJSurveyArea::PageNumber() {
    return guarded(AreaProc("ISurveyArea_PageNumber"), Text(), [&] { return pageNumber_; });
}

Date QJSurveyArea::SurveyDate() {
    return guarded(AreaProc("ISurveyArea_SurveyDate"), Date(), [&] { return surveyDate_; });
}

Double QJSurveyArea::WaterSurfaceElevation() { return gage_ ? gage_->WaterSurfaceElevation() : UndefinedValue; }

Date QJSurveyArea::WaterSurfaceTime() { return gage_ ? gage_->MeasurementDate() : UndefinedDate; }

void QJSurveyArea::InitSurveyArea(std::weak_ptr<IMonitor> monitor) {
    guarded(AreaProc("InitSurveyArea"), [&] { monitor_ = std::move(monitor); });
}

void QJSurveyArea::AddNewHole() {
    guarded(AreaProc("AddNewHole"), [&] {
        exterior_->AddInteriorRing(QJAreaRing::Create());
        inHole_ = true;
        // An island belongs to the hole before this one. Left set, the flag would still announce
        // an island when the new hole has none.
        inIsland_ = false;
    });
}

Boolean QJSurveyArea::AddNewIsland() {
    return guarded(AreaProc("AddNewIsland"), false, [&] {
        // Checked before the hole is used below; on this path both mode flags keep their values.
        if (!exterior_->HasCurrentInteriorRing()) return false;
        exterior_->GetCurrentInteriorRing()->AddInteriorRing(QJAreaRing::Create());
        // Hole mode stays on as well, so a caller has to ask InIsland before InHole to tell the
        // two apart.
        inIsland_ = true;
        return true;
    });
}

void QJSurveyArea::AddExteriorPoint(const Ref<QJSurveyPoint>& point) {
    guarded(AreaProc("AddExteriorPoint"), [&] { exterior_->AddSurveyPoint(point); });
}

Boolean QJSurveyArea::AddPointToHole(const Ref<QJSurveyPoint>& point) {
    return guarded(AreaProc("AddPointToHole"), false, [&] {
        // The point needs an open hole to join, so call this only while InHole is true.
        const Ref<QJAreaRing> hole = exterior_->GetCurrentInteriorRing();
        if (LiesInside(point, *exterior_)) {
            hole->AddSurveyPoint(point);
            return true;
        }
        // The whole hole goes, with the points it had already accepted. In a square exterior from
        // (0,0) to (10,10), points (2,2) and (4,2) join, then (12,4) lies outside and all three
        // are lost.
        exterior_->RemoveCurrentInteriorRing();
        inHole_ = false;
        return false;
    });
}

Boolean QJSurveyArea::AddPointToIsland(const Ref<QJSurveyPoint>& point) {
    return guarded(AreaProc("AddPointToIsland"), false, [&] {
        const Ref<QJAreaRing> hole = exterior_->GetCurrentInteriorRing();
        const Ref<QJAreaRing> island = hole->GetCurrentInteriorRing();
        if (LiesInside(point, *hole)) {
            island->AddSurveyPoint(point);
            return true;
        }
        // Only the island is dropped. The hole keeps its points and hole mode is untouched.
        hole->RemoveCurrentInteriorRing();
        inIsland_ = false;
        return false;
    });
}

Boolean QJSurveyArea::InIsland() {
    return guarded(AreaProc("InIsland"), false, [&] { return inIsland_; });
}

Boolean QJSurveyArea::InHole() {
    return guarded(AreaProc("InHole"), false, [&] { return inHole_; });
}

void QJSurveyArea::put_AltName(const Text& value) {
    // The setters report under the bare property name and the getters with the ISurveyArea_
    // prefix, which tells the two apart in an error.
    guarded(AreaProc("AltName"), [&] { altName_ = value; });
}

void QJSurveyArea::put_Benchmark(const Ref<IVerticalControl>& value) {
    guarded(AreaProc("Benchmark"), [&] { benchmark_ = value; });
}

void QJSurveyArea::put_FieldBook(const SharedText& value) {
    guarded(AreaProc("FieldBook"), [&] { fieldBook_ = value; });
}

void QJSurveyArea::put_PageNumber(const SharedText& value) {
    guarded(AreaProc("PageNumber"), [&] { pageNumber_ = value; });
}

void QJSurveyArea::put_SurveyDate(Date value) {
    guarded(AreaProc("SurveyDate"), [&] { surveyDate_ = value; });
}

}  // namespace tesl
