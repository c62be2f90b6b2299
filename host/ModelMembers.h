/*
 * Builds one compile-time table per model interface, pairing each printed name with a plain
 * function that reads that member from an object. Get looks at the getter's return type and routes
 * the entry to one of two readers: one for a value that fits on a line, one for a point, ring or
 * collection that needs lines of its own. The reader runs the getter and wraps the answer in the
 * matching variant, so a printer can loop over members of different types without knowing the
 * interface. Next to each table a static_assert compares its names with the interface's slots
 * through FollowsSlots, so a missing, extra or misplaced name stops the build.
 */
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrewMember.h>
#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipment.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPoint.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyArea.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeather.h>
#include <tessaline/core/model/IWeatherIterator.h>

namespace tesl {

// What a member printed as a value answers: a value, or a benchmark or gage, which shows
// as its Name.
using ValueMember = std::variant<Text, Double, Long, Boolean, Date, Ref<IVerticalControl>, Ref<IGage>>;

// What a member printed on lines of its own answers: a point or ring, which shows with its
// own members, or a collection.
using NestedMember = std::variant<Ref<ISurveyPoint>, Ref<IAreaRing>, Ref<ICrossSectionIterator>,
                                  Ref<IProfileCenterlineIterator>, Ref<IMiscShotPointIterator>,
                                  Ref<ISurveyPointIterator>, Ref<IVerticalControlIterator>, Ref<IGageIterator>,
                                  Ref<ISurveyAreaIterator>, Ref<IAreaRingIterator>, Ref<IEquipmentIterator>,
                                  Ref<ICrewMemberIterator>, Ref<IWeatherIterator>, Ref<ITraversePointIterator>>;

// Answers whether T is one of a variant's alternatives. This general form covers a second argument
// that is not a std::variant and answers false; the specialization below does the real test.
template <class T, class Variant>
constexpr bool kHolds = false;
// The fold compares T with each alternative by exact type, without conversions. Ref<IGage> is
// found in ValueMember while Ref<IGageIterator> is not, and a const or reference version of a
// listed type does not count either.
template <class T, class... Alternatives>
constexpr bool kHolds<T, std::variant<Alternatives...>> = (std::is_same_v<T, Alternatives> || ...);

// Has no definition, so a getter of another shape, such as a const method or one that takes a
// parameter, does not compile in Get.
template <class Getter>
struct GetterOf;
// Takes a getter's type apart: for Date (ISurvey::*)() Interface is ISurvey and Result is Date. A
// getter inherited from a base interface yields the base here, and its entry would then not fit a
// table of the derived interface.
template <class R, class I>
struct GetterOf<R (I::*)()> {
    using Interface = I;
    using Result = R;
};

// One printed member of an interface: its model name and how to read it, as a value or as
// lines of its own (exactly one of the two is set).
template <class I>
struct Member {
    // A view, not a copy, so the characters must outlive the table; the string literals in the
    // lists below do. The printer writes it unchanged as the label.
    std::string_view name;
    // Null for a nested member. The printer tests this pointer and the next one to decide which
    // pass an entry belongs to.
    ValueMember (*value)(I&);
    NestedMember (*nested)(I&);
};

// Since the getter is a template argument, each member gets a function of its own with the same
// plain signature, which lets getters with different return types sit in one array. Nothing is
// cached: a second call runs the getter again, along with its side effects.
template <class Held, auto getter>
Held ReadMember(typename GetterOf<decltype(getter)>::Interface& object) {
    // Naming the alternative keeps the variant from choosing one by conversion, which could mix up
    // types such as Long, Double and Boolean. It also needs the result type to occur exactly once
    // in the variant.
    return Held(std::in_place_type<typename GetterOf<decltype(getter)>::Result>, (object.*getter)());
}

template <auto getter>
constexpr Member<typename GetterOf<decltype(getter)>::Interface> Get(std::string_view name) {
    // A getter returning Date or Ref<IGage> becomes a value entry; one returning
    // Ref<IGageIterator> becomes a nested entry.
    if constexpr (kHolds<typename GetterOf<decltype(getter)>::Result, ValueMember>) {
        return {name, &ReadMember<ValueMember, getter>, nullptr};
    } else {
        // Everything that is not a value lands here, so a return type listed in neither variant
        // fails to compile in ReadMember instead of dropping out of the output. To print a new
        // type, add it to one of the variants first.
        return {name, nullptr, &ReadMember<NestedMember, getter>};
    }
}

// True when the members are the interface's slots in slot order, leaving out exactly the
// skipped ones.
template <class I, std::size_t N>
constexpr bool FollowsSlots(const Member<I> (&members)[N], std::initializer_list<std::string_view> skipped = {}) {
    // Index of the next entry to match, which is also the number matched so far. With slots A, B,
    // C, skipped B and entries A, C it goes from 0 to 1, stays at 1 for B, then reaches 2, and the
    // answer is true. With entries C, A it fails at the first slot.
    std::size_t next = 0;
    for (const Slot& slot : SlotsOf<I>()) {
        bool skip = false;
        for (std::string_view name : skipped) skip = skip || name == slot.name;
        if (skip) continue;
        // The bound is tested first, because reading members[N] is not allowed in a constant
        // expression. Only names are compared, so whoever adds an entry must pair the name with
        // the right getter.
        if (next == N || members[next].name != slot.name) return false;
        ++next;
    }
    // Entries left over after the last slot, such as a repeated one at the end, make the answer
    // false.
    return next == N;
}

// The printed members of each interface, in slot order.
template <class I>
struct Members;

// Each printed interface needs a specialization of its own, because the general template is only
// declared and the printer reads Members<I>::list for whatever object it meets.
template <>
struct Members<ISurvey> {
    // Errors and the later sections print apart; Baseline would read another file; the
    // custom-code methods need a code to ask for.
    static constexpr Member<ISurvey> list[] = {
        Get<&ISurvey::JobNumber>("JobNumber"),
        Get<&ISurvey::Title>("Title"),
        Get<&ISurvey::Comments>("Comments"),
        Get<&ISurvey::OriginalFileName>("OriginalFileName"),
        Get<&ISurvey::Contractor>("Contractor"),
        Get<&ISurvey::HorizontalDatum>("HorizontalDatum"),
        Get<&ISurvey::VerticalDatum>("VerticalDatum"),
        Get<&ISurvey::Epoch>("Epoch"),
        Get<&ISurvey::Location>("Location"),
        Get<&ISurvey::SurveyOrder>("SurveyOrder"),
        Get<&ISurvey::CrossSections>("CrossSections"),
        Get<&ISurvey::ProfileCenterlines>("ProfileCenterlines"),
        Get<&ISurvey::SurveyDate>("SurveyDate"),
        Get<&ISurvey::SurveyStartDate>("SurveyStartDate"),
        Get<&ISurvey::SurveyEndDate>("SurveyEndDate"),
        Get<&ISurvey::MiscShotPoints>("MiscShotPoints"),
        Get<&ISurvey::Areas>("Areas"),
        Get<&ISurvey::Units>("Units"),
        Get<&ISurvey::Projection>("Projection"),
        Get<&ISurvey::VerticalControls>("VerticalControls"),
        Get<&ISurvey::Gages>("Gages"),
        Get<&ISurvey::FieldBook>("FieldBook"),
        Get<&ISurvey::PageNumber>("PageNumber"),
        Get<&ISurvey::CrewMembers>("CrewMembers"),
        Get<&ISurvey::Equipment>("Equipment"),
        Get<&ISurvey::Weather>("Weather"),
        Get<&ISurvey::BaselineFileName>("BaselineFileName"),
        Get<&ISurvey::CombinedScaleFactor>("CombinedScaleFactor"),
        Get<&ISurvey::version>("version"),
        Get<&ISurvey::HorizontalEpoch>("HorizontalEpoch"),
        Get<&ISurvey::HorizontalAccuracyClass>("HorizontalAccuracyClass"),
        Get<&ISurvey::VerticalAccuracy>("VerticalAccuracy"),
        Get<&ISurvey::ParishName>("ParishName"),
        Get<&ISurvey::ContractNumber>("ContractNumber"),
        Get<&ISurvey::HorizontalAccuracy>("HorizontalAccuracy"),
        Get<&ISurvey::VerticalAccuracyClass>("VerticalAccuracyClass"),
        Get<&ISurvey::QuadName>("QuadName"),
    };
    // These four slots must be absent from the list. Moving one of them into the list means
    // removing its name here as well, since a skipped slot is never matched with an entry.
    static_assert(FollowsSlots(list, {"Errors", "Baseline", "GetCustomCode", "HasCustomCode"}));
};

// The printer goes over this one list in separate passes, one for values and one for nested
// members. An entry's position therefore affects the output only among entries of the same kind.
template <>
struct Members<ITraverse> {
    static constexpr Member<ITraverse> list[] = {
        Get<&ITraverse::JobNumber>("JobNumber"),
        Get<&ITraverse::OriginalFileName>("OriginalFileName"),
        Get<&ITraverse::HorizontalDatum>("HorizontalDatum"),
        Get<&ITraverse::HorizontalEpoch>("HorizontalEpoch"),
        Get<&ITraverse::HorizontalAccuracy>("HorizontalAccuracy"),
        Get<&ITraverse::HorizontalAccuracyClass>("HorizontalAccuracyClass"),
        Get<&ITraverse::TraverseDate>("TraverseDate"),
        Get<&ITraverse::FieldBook>("FieldBook"),
        Get<&ITraverse::PageNumber>("PageNumber"),
        Get<&ITraverse::Title>("Title"),
        Get<&ITraverse::Projection>("Projection"),
        Get<&ITraverse::Units>("Units"),
        Get<&ITraverse::TraversePoints>("TraversePoints"),
        Get<&ITraverse::Comments>("Comments"),
    };
    static_assert(FollowsSlots(list, {"Errors"}));
};

// Read for every cross section that a collection hands out. A benchmark or gage is held as a
// value, so it prints as a name and the walk does not go on into it.
template <>
struct Members<ICrossSection> {
    static constexpr Member<ICrossSection> list[] = {
        Get<&ICrossSection::Points>("Points"),
        Get<&ICrossSection::StartX>("StartX"),
        Get<&ICrossSection::StartY>("StartY"),
        Get<&ICrossSection::StopX>("StopX"),
        Get<&ICrossSection::StopY>("StopY"),
        Get<&ICrossSection::Station>("Station"),
        Get<&ICrossSection::RangeName>("RangeName"),
        Get<&ICrossSection::AltName>("AltName"),
        Get<&ICrossSection::Benchmark>("Benchmark"),
        Get<&ICrossSection::Gage>("Gage"),
        Get<&ICrossSection::FieldBook>("FieldBook"),
        Get<&ICrossSection::PageNumber>("PageNumber"),
        Get<&ICrossSection::WaterSurfaceElevation>("WaterSurfaceElevation"),
        Get<&ICrossSection::WaterSurfaceTime>("WaterSurfaceTime"),
        Get<&ICrossSection::SurveyDate>("SurveyDate"),
        Get<&ICrossSection::Description>("Description"),
        Get<&ICrossSection::GridAzimuth>("GridAzimuth"),
        Get<&ICrossSection::GeodeticAzimuth>("GeodeticAzimuth"),
        Get<&ICrossSection::BaselineIntersectX>("BaselineIntersectX"),
        Get<&ICrossSection::BaselineIntersectY>("BaselineIntersectY"),
    };
    // Without a skip list every slot must have an entry, so a slot added to the interface stops
    // the build until it is listed here at the same position.
    static_assert(FollowsSlots(list));
};

// The entries follow this interface's own slots, which differ from those of ICrossSection: a StopX
// or RangeName entry, for example, would fail the check below.
template <>
struct Members<IProfileCenterline> {
    static constexpr Member<IProfileCenterline> list[] = {
        Get<&IProfileCenterline::Points>("Points"),
        Get<&IProfileCenterline::StartX>("StartX"),
        Get<&IProfileCenterline::StartY>("StartY"),
        Get<&IProfileCenterline::Station>("Station"),
        Get<&IProfileCenterline::AltName>("AltName"),
        Get<&IProfileCenterline::Benchmark>("Benchmark"),
        Get<&IProfileCenterline::Gage>("Gage"),
        Get<&IProfileCenterline::FieldBook>("FieldBook"),
        Get<&IProfileCenterline::PageNumber>("PageNumber"),
        Get<&IProfileCenterline::WaterSurfaceElevation>("WaterSurfaceElevation"),
        Get<&IProfileCenterline::WaterSurfaceTime>("WaterSurfaceTime"),
        Get<&IProfileCenterline::SurveyDate>("SurveyDate"),
        Get<&IProfileCenterline::Description>("Description"),
    };
    static_assert(FollowsSlots(list));
};

// Point answers a single object instead of a collection, so it prints as one line without a count
// or a number.
template <>
struct Members<IMiscShotPoint> {
    static constexpr Member<IMiscShotPoint> list[] = {
        Get<&IMiscShotPoint::Point>("Point"),
        Get<&IMiscShotPoint::Description>("Description"),
        Get<&IMiscShotPoint::Benchmark>("Benchmark"),
        Get<&IMiscShotPoint::FieldBook>("FieldBook"),
        Get<&IMiscShotPoint::PageNumber>("PageNumber"),
        Get<&IMiscShotPoint::SurveyDate>("SurveyDate"),
        Get<&IMiscShotPoint::Gage>("Gage"),
        Get<&IMiscShotPoint::WaterSurfaceElevation>("WaterSurfaceElevation"),
        Get<&IMiscShotPoint::WaterSurfaceTime>("WaterSurfaceTime"),
    };
    static_assert(FollowsSlots(list));
};

// These names become the labels on a point's line. With X 1.5 and Y 2.5, the values on that line
// begin with X=1.5 Y=2.5, in the order of this list.
template <>
struct Members<ISurveyPoint> {
    static constexpr Member<ISurveyPoint> list[] = {
        Get<&ISurveyPoint::X>("X"),
        Get<&ISurveyPoint::Y>("Y"),
        Get<&ISurveyPoint::Z>("Z"),
        Get<&ISurveyPoint::Code>("Code"),
        Get<&ISurveyPoint::CodeDescription>("CodeDescription"),
        Get<&ISurveyPoint::Id>("Id"),
        Get<&ISurveyPoint::VerticalAdjustment>("VerticalAdjustment"),
        Get<&ISurveyPoint::Station>("Station"),
        Get<&ISurveyPoint::PointTag>("PointTag"),
        Get<&ISurveyPoint::LateralOffset>("LateralOffset"),
        Get<&ISurveyPoint::BaselineOffset>("BaselineOffset"),
    };
    static_assert(FollowsSlots(list));
};

// The full form of a benchmark, used where benchmarks are printed as a collection. Where another
// object refers to one, only its Name is read, through the value branch of the printer, and this
// list is not used.
template <>
struct Members<IVerticalControl> {
    static constexpr Member<IVerticalControl> list[] = {
        Get<&IVerticalControl::Name>("Name"),
        Get<&IVerticalControl::Northing>("Northing"),
        Get<&IVerticalControl::Easting>("Easting"),
        Get<&IVerticalControl::DocumentedElevation>("DocumentedElevation"),
        Get<&IVerticalControl::VerticalDatum>("VerticalDatum"),
        Get<&IVerticalControl::Epoch>("Epoch"),
        Get<&IVerticalControl::Condition>("Condition"),
        Get<&IVerticalControl::MeasuredElevation>("MeasuredElevation"),
        Get<&IVerticalControl::PID>("PID"),
        Get<&IVerticalControl::Description>("Description"),
        Get<&IVerticalControl::IsPermanent>("IsPermanent"),
        Get<&IVerticalControl::Adjustment>("Adjustment"),
        Get<&IVerticalControl::SurveyDate>("SurveyDate"),
        Get<&IVerticalControl::FieldBook>("FieldBook"),
        Get<&IVerticalControl::PageNumber>("PageNumber"),
        Get<&IVerticalControl::LocalMeanSeaLevelRelationship>("LocalMeanSeaLevelRelationship"),
        Get<&IVerticalControl::MeanLowerLowWaterRelationship>("MeanLowerLowWaterRelationship"),
        Get<&IVerticalControl::NationalTidalDatumEpoch>("NationalTidalDatumEpoch"),
    };
    static_assert(FollowsSlots(list));
};

// Slot order puts the water surface elevation before the name, and the check below holds the
// output to that. The gage's own benchmark prints as a name, so it is not unfolded again under
// each gage.
template <>
struct Members<IGage> {
    static constexpr Member<IGage> list[] = {
        Get<&IGage::WaterSurfaceElevation>("WaterSurfaceElevation"),
        Get<&IGage::Name>("Name"),
        Get<&IGage::Northing>("Northing"),
        Get<&IGage::Easting>("Easting"),
        Get<&IGage::Code>("Code"),
        Get<&IGage::MeasurementDate>("MeasurementDate"),
        Get<&IGage::LocalMeanSeaLevelReference>("LocalMeanSeaLevelReference"),
        Get<&IGage::MeanLowerLowWaterReference>("MeanLowerLowWaterReference"),
        Get<&IGage::Description>("Description"),
        Get<&IGage::FieldBook>("FieldBook"),
        Get<&IGage::PageNumber>("PageNumber"),
        Get<&IGage::Benchmark>("Benchmark"),
    };
    static_assert(FollowsSlots(list));
};

// AreaRing is one object, yet it is a nested member: the ring's points need lines of their own
// below the area's line.
template <>
struct Members<ISurveyArea> {
    static constexpr Member<ISurveyArea> list[] = {
        Get<&ISurveyArea::AreaRing>("AreaRing"),
        Get<&ISurveyArea::AltName>("AltName"),
        Get<&ISurveyArea::Benchmark>("Benchmark"),
        Get<&ISurveyArea::FieldBook>("FieldBook"),
        Get<&ISurveyArea::PageNumber>("PageNumber"),
        Get<&ISurveyArea::SurveyDate>("SurveyDate"),
        Get<&ISurveyArea::Description>("Description"),
        Get<&ISurveyArea::Gage>("Gage"),
        Get<&ISurveyArea::WaterSurfaceElevation>("WaterSurfaceElevation"),
        Get<&ISurveyArea::WaterSurfaceTime>("WaterSurfaceTime"),
    };
    static_assert(FollowsSlots(list));
};

// InternalRings makes printing recursive, since inner rings go through this same list. A ring
// inside a ring sits two levels deeper, one for the InternalRings line and one for the numbered
// ring, which makes four more spaces. The recursion ends at a ring whose InternalRings is null or
// hands out no item.
template <>
struct Members<IAreaRing> {
    static constexpr Member<IAreaRing> list[] = {
        Get<&IAreaRing::SurveyPoints>("SurveyPoints"),
        Get<&IAreaRing::InternalRings>("InternalRings"),
    };
    static_assert(FollowsSlots(list));
};

// Entries such as FieldBook look the same in several lists but cannot be shared: a
// Member<IWeather> reads only from an IWeather.
template <>
struct Members<IWeather> {
    static constexpr Member<IWeather> list[] = {
        Get<&IWeather::Temperature>("Temperature"),
        Get<&IWeather::Pressure>("Pressure"),
        Get<&IWeather::Humidity>("Humidity"),
        Get<&IWeather::CloudConditions>("CloudConditions"),
        Get<&IWeather::WindSpeed>("WindSpeed"),
        Get<&IWeather::WindDirection>("WindDirection"),
        Get<&IWeather::TimeStamp>("TimeStamp"),
        Get<&IWeather::FieldBook>("FieldBook"),
        Get<&IWeather::PageNumber>("PageNumber"),
    };
    static_assert(FollowsSlots(list));
};

// Renaming a slot means changing the text here too, as the check compares the text with the slot's
// name.
template <>
struct Members<IEquipment> {
    static constexpr Member<IEquipment> list[] = {
        Get<&IEquipment::Instrument>("Instrument"),
        Get<&IEquipment::SerialNumber>("SerialNumber"),
        Get<&IEquipment::Model>("Model"),
        Get<&IEquipment::Description>("Description"),
    };
    static_assert(FollowsSlots(list));
};

// Ref<ICrewMember> is not among the value types, so a crew member prints as a numbered line with
// its members, not as a bare name like a gage.
template <>
struct Members<ICrewMember> {
    static constexpr Member<ICrewMember> list[] = {
        Get<&ICrewMember::Name>("Name"),
        Get<&ICrewMember::Assignment>("Assignment"),
    };
    static_assert(FollowsSlots(list));
};

// Angles, distances and coordinates are passed on as the model answers them; the readers convert
// and compute nothing.
template <>
struct Members<ITraversePoint> {
    static constexpr Member<ITraversePoint> list[] = {
        Get<&ITraversePoint::TraversePointId>("TraversePointId"),
        Get<&ITraversePoint::AdjustedAngle>("AdjustedAngle"),
        Get<&ITraversePoint::AdjustedDistance>("AdjustedDistance"),
        Get<&ITraversePoint::BackGeodeticAzimuth>("BackGeodeticAzimuth"),
        Get<&ITraversePoint::ScaleFactor>("ScaleFactor"),
        Get<&ITraversePoint::Convergence>("Convergence"),
        Get<&ITraversePoint::Latitude>("Latitude"),
        Get<&ITraversePoint::Longitude>("Longitude"),
        Get<&ITraversePoint::Northing>("Northing"),
        Get<&ITraversePoint::Easting>("Easting"),
        Get<&ITraversePoint::Station>("Station"),
        Get<&ITraversePoint::StationName>("StationName"),
        Get<&ITraversePoint::AltName>("AltName"),
        Get<&ITraversePoint::MeasuredAngle>("MeasuredAngle"),
        Get<&ITraversePoint::MeasuredDistance>("MeasuredDistance"),
        Get<&ITraversePoint::ForwardGeodeticAzimuth>("ForwardGeodeticAzimuth"),
        Get<&ITraversePoint::PlaneDistance>("PlaneDistance"),
        Get<&ITraversePoint::PlaneAzimuth>("PlaneAzimuth"),
    };
    static_assert(FollowsSlots(list));
};

}  // namespace tesl
