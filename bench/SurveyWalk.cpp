/*
 * Goes through a survey's collections one after another and adds what it finds to a single
 * SurveyWalk, passed by reference down to the functions that read rings and points. Points of
 * sections, profiles, shots and area rings all end in the same point reader, so they share one
 * count.
 */
#include "bench/SurveyWalk.h"

#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>

namespace tesl {
namespace {

void ReadPoint(ISurveyPoint& point, SurveyWalk& walk) {
    ++walk.points;
    walk.checksum += point.X() + point.Y() + point.Z() + point.Id() + point.VerticalAdjustment() + point.Station() +
                     point.LateralOffset() + point.BaselineOffset();
    // Texts enter the checksum by their length alone, which still makes each getter produce its
    // text.
    walk.checksum += static_cast<double>(point.Code().size() + point.CodeDescription().size() + point.PointTag().size());
}

void ReadPoints(ISurveyPointIterator& points, SurveyWalk& walk) {
    while (const Ref<ISurveyPoint> point = points.GetNext()) ReadPoint(*point, walk);
}

// A ring's own points come first, then each nested ring by recursion: exterior, hole, then the
// island within the hole. A ring without internal rings ends the descent.
void ReadRing(IAreaRing& ring, SurveyWalk& walk) {
    ReadPoints(*ring.SurveyPoints(), walk);
    const Ref<IAreaRingIterator> inner = ring.InternalRings();
    while (const Ref<IAreaRing> nested = inner->GetNext()) ReadRing(*nested, walk);
}

}  // namespace

SurveyWalk WalkSurvey(ISurvey& survey) {
    SurveyWalk walk;
    const Ref<ICrossSectionIterator> sections = survey.CrossSections();
    // A null reference from GetNext ends the loop.
    while (const Ref<ICrossSection> section = sections->GetNext()) {
        ++walk.crossSections;
        walk.checksum += section->GridAzimuth() + section->WaterSurfaceElevation();
        ReadPoints(*section->Points(), walk);
    }
    const Ref<IProfileCenterlineIterator> profiles = survey.ProfileCenterlines();
    while (const Ref<IProfileCenterline> profile = profiles->GetNext()) ReadPoints(*profile->Points(), walk);
    const Ref<IMiscShotPointIterator> shots = survey.MiscShotPoints();
    while (const Ref<IMiscShotPoint> shot = shots->GetNext()) ReadPoint(*shot->Point(), walk);
    const Ref<ISurveyAreaIterator> areas = survey.Areas();
    while (const Ref<ISurveyArea> area = areas->GetNext()) ReadRing(*area->AreaRing(), walk);
    // Benchmarks and gages feed the checksum only, so the point count stays comparable with the
    // number of points a writer reports.
    const Ref<IVerticalControlIterator> benchmarks = survey.VerticalControls();
    while (const Ref<IVerticalControl> benchmark = benchmarks->GetNext()) walk.checksum += benchmark->MeasuredElevation();
    const Ref<IGageIterator> gages = survey.Gages();
    while (const Ref<IGage> gage = gages->GetNext()) walk.checksum += gage->WaterSurfaceElevation();
    return walk;
}

}  // namespace tesl
