/*
 * Builds survey entities in memory and wraps them in the iterators that cursors are initialized
 * with. MakePoints turns coordinate specs into points, which go into a Section or Profile;
 * Sections and Profiles then put those entities behind an iterator. The overrides return the
 * public fields as they stand at the time of the call, so a test can still change an entity after
 * building it.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>
#include <tessaline/readers/entities/QJSurveyPointIterator.h>
#include <tessaline/readers/entities/QJVerticalControl.h>

// Cross sections and profiles whose every value the test sets, so that a cursor's output can
// be checked against hand-placed shapes and chosen markers.
namespace tesl::fakes {

using PointList = std::vector<Ref<ISurveyPoint>>;

// Member order matters because tests fill this by position: {10, 0, 1} sets x, y and z and leaves
// the other three at their defaults. Station and baseline offset start undefined, while the
// lateral offset starts at a real 0.
struct PointSpec {
    Double x, y, z;
    Double station = UndefinedValue;
    Double lateralOffset = 0;
    Double baselineOffset = UndefinedValue;
};

// The numeric id is stored as text, so id 11 becomes "11". It is separate from the object id,
// which a cursor counts along its walk.
inline Ref<ISurveyPoint> MakePoint(Long id, const PointSpec& spec) {
    Ref<QJSurveyPoint> point = QJSurveyPoint::Create();
    point->Initialize(std::to_string(id), spec.x, spec.y, spec.z, 0, "GS", "", spec.station, spec.baselineOffset);
    // Initialize is given the station and the baseline offset, but the lateral offset has to be
    // set on its own.
    point->put_LateralOffset(spec.lateralOffset);
    return point;
}

// Points with ids from the first id on.
inline PointList MakePoints(Long firstId, std::initializer_list<PointSpec> specs) {
    PointList points;
    // The id goes up by one per spec, so a first id of 11 with two specs gives points 11 and 12.
    for (const PointSpec& spec : specs) points.push_back(MakePoint(firstId++, spec));
    return points;
}

// Only the name is set, which is enough for a test to recognise the benchmark in a cursor's
// output.
inline Ref<IVerticalControl> MakeBenchmark(const Text& name) {
    Ref<QJVerticalControl> benchmark = QJVerticalControl::Create();
    benchmark->put_Name(name);
    return benchmark;
}

inline Ref<IGage> MakeGage(const Text& name) {
    Ref<QJGage> gage = QJGage::Create();
    gage->put_Name(name);
    return gage;
}

// A new iterator over the points at each call, as the entity classes give it.
inline Ref<ISurveyPointIterator> Walk(const PointList& points) {
    Ref<QJSurveyPointIterator> walk = QJSurveyPointIterator::Create();
    // The iterator gets its own copy of the list, so adding to or clearing the entity's points
    // later does not disturb a walk already begun. The points themselves are shared through their
    // references.
    walk->InitPoints(std::make_shared<PointList>(points));
    return walk;
}

// Nothing is computed or checked here, so a test may combine values that would not agree in a real
// survey.
struct Section final : ICrossSection {
    PointList points;
    // These are not derived from the points: a section through points starting at (100, 100) still
    // answers 0 for StartX until the test sets it.
    Double startX = 0, startY = 0, stopX = 0, stopY = 0, station = 0;
    Text rangeName, altName, fieldBook, pageNumber, description;
    Ref<IVerticalControl> benchmark;
    Ref<IGage> gage;
    // Undefined defaults keep a value that was never set distinct from a measured 0.
    Double waterSurfaceElevation = UndefinedValue;
    Date waterSurfaceTime = UndefinedDate, surveyDate = UndefinedDate;
    Double gridAzimuth = UndefinedValue, geodeticAzimuth = UndefinedValue;
    Double baselineX = UndefinedValue, baselineY = UndefinedValue;

    Ref<ISurveyPointIterator> Points() override { return Walk(points); }
    Double StartX() override { return startX; }
    Double StartY() override { return startY; }
    Double StopX() override { return stopX; }
    Double StopY() override { return stopY; }
    Double Station() override { return station; }
    Text RangeName() override { return rangeName; }
    Text AltName() override { return altName; }
    Ref<IVerticalControl> Benchmark() override { return benchmark; }
    Ref<IGage> Gage() override { return gage; }
    Text FieldBook() override { return fieldBook; }
    Text PageNumber() override { return pageNumber; }
    Double WaterSurfaceElevation() override { return waterSurfaceElevation; }
    Date WaterSurfaceTime() override { return waterSurfaceTime; }
    Date SurveyDate() override { return surveyDate; }
    Text Description() override { return description; }
    Double GridAzimuth() override { return gridAzimuth; }
    Double GeodeticAzimuth() override { return geodeticAzimuth; }
    Double BaselineIntersectX() override { return baselineX; }
    Double BaselineIntersectY() override { return baselineY; }
};

// Works as Section does, but has no stop point, range name, azimuths or baseline intersection to
// set.
struct Profile final : IProfileCenterline {
    PointList points;
    Double startX = 0, startY = 0, station = 0;
    Text altName, fieldBook, pageNumber, description;
    Ref<IVerticalControl> benchmark;
    Ref<IGage> gage;
    Double waterSurfaceElevation = UndefinedValue;
    Date waterSurfaceTime = UndefinedDate, surveyDate = UndefinedDate;

    Ref<ISurveyPointIterator> Points() override { return Walk(points); }
    Double StartX() override { return startX; }
    Double StartY() override { return startY; }
    Double Station() override { return station; }
    Text AltName() override { return altName; }
    Ref<IVerticalControl> Benchmark() override { return benchmark; }
    Ref<IGage> Gage() override { return gage; }
    Text FieldBook() override { return fieldBook; }
    Text PageNumber() override { return pageNumber; }
    Double WaterSurfaceElevation() override { return waterSurfaceElevation; }
    Date WaterSurfaceTime() override { return waterSurfaceTime; }
    Date SurveyDate() override { return surveyDate; }
    Text Description() override { return description; }
};

// One template serves both entity kinds; it adds only a constructor, and the stepping comes from
// SurveyIterator.
template <class Iterator, class Element>
class List final : public SurveyIterator<Iterator, Element, 0, IteratorItems::Copied> {
public:
    explicit List(std::vector<Ref<Element>> items)
        : SurveyIterator<Iterator, Element, 0, IteratorItems::Copied>(std::move(items)) {}
};

// The order of the vector decides the object ids a cursor answers, counted from 0: the third
// section given becomes id 2.
inline Ref<ICrossSectionIterator> Sections(std::vector<Ref<ICrossSection>> sections) {
    return MakeRef<List<ICrossSectionIterator, ICrossSection>>(std::move(sections));
}

// The parameter holds interface references, so a braced list of Profile references converts on the
// way in.
inline Ref<IProfileCenterlineIterator> Profiles(std::vector<Ref<IProfileCenterline>> profiles) {
    return MakeRef<List<IProfileCenterlineIterator, IProfileCenterline>>(std::move(profiles));
}

// A cross section of the given points, every other value left at its default.
inline Ref<Section> SectionThrough(PointList points) {
    // The concrete type is returned, not the interface, so the caller can go on setting fields
    // such as station before passing the section to Sections.
    Ref<Section> section = MakeRef<Section>();
    section->points = std::move(points);
    return section;
}

}  // namespace tesl::fakes
