/*
 * Supplies survey objects that live in memory and answer the model interfaces with fixed values,
 * apart from a few fields a test can set. ItemsOf wraps a vector in an iterator of the requested
 * interface, and FakeSurvey keeps such iterators for the collections a test may fill. A test makes
 * the objects, sets their fields and hands the survey to the code it checks. Errors returns the
 * queue that reading Location adds to, so the order in which those two are read affects what is
 * seen.
 */
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/core/parse/NoValue.h>

namespace tesl {

// Test stand-ins for the model classes that have no reader class of their own yet.

template <class Iterator, class Element>
class FakeIterator final : public SurveyIterator<Iterator, Element, 0, IteratorItems::Copied> {
public:
    // The vector is taken by value and moved on, so a caller that passes a temporary copies no
    // references. The base needs its full template arguments because it depends on this class's
    // own parameters.
    explicit FakeIterator(std::vector<Ref<Element>> items)
        : SurveyIterator<Iterator, Element, 0, IteratorItems::Copied>(std::move(items)) {}
};

// The default Element is what GetNext's result points to: if it returns Ref<ICrewMember>, Element
// is ICrewMember. The default applies for a braced list or no argument, so references to fakes in
// braces convert to the interface. A ready vector decides Element itself:
// std::vector<Ref<FakeCrewMember>> would make it FakeCrewMember, so declare such a vector with the
// interface type.
template <class Iterator, class Element = std::remove_cvref_t<decltype(*std::declval<Iterator&>().GetNext())>>
Ref<Iterator> ItemsOf(std::vector<Ref<Element>> items = {}) {
    // The concrete iterator type ends here; callers hold only the interface.
    return MakeRef<FakeIterator<Iterator, Element>>(std::move(items));
}

// Only the name and the documented elevation can be set. The virtual functions keep this from
// being an aggregate, so a test creates the object first and then assigns the fields.
struct FakeVerticalControl final : IVerticalControl {
    Text name;
    // Without this initial value a test that leaves the field alone would read an indeterminate
    // number.
    Double documentedElevation = UndefinedValue;
    Text Name() override { return name; }
    Double Northing() override { return 512340.118; }
    Double Easting() override { return 3612875.402; }
    Double DocumentedElevation() override { return documentedElevation; }
    Text VerticalDatum() override { return "NAVD88"; }
    Text Epoch() override { return "2004.65"; }
    Text Condition() override { return "GOOD"; }
    Double MeasuredElevation() override { return UndefinedValue; }
    Text PID() override { return "BH1234"; }
    Text Description() override { return {}; }
    Boolean IsPermanent() override { return true; }
    Double Adjustment() override { return 0; }
    Date SurveyDate() override { return UndefinedDate; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double LocalMeanSeaLevelRelationship() override { return UndefinedValue; }
    // Negative, so code that loses the sign gives a different number.
    Double MeanLowerLowWaterRelationship() override { return -0.25; }
    Text NationalTidalDatumEpoch() override { return "1983-2001"; }
};

// Only the point and the description vary. Benchmark and Gage are always null, so code given this
// shot point has to check both before using them.
struct FakeMiscShotPoint final : IMiscShotPoint {
    Ref<ISurveyPoint> point;
    Text description;
    Ref<ISurveyPoint> Point() override { return point; }
    Text Description() override { return description; }
    Ref<IVerticalControl> Benchmark() override { return nullptr; }
    Text FieldBook() override { return "FB 12"; }
    Text PageNumber() override { return "7"; }
    Date SurveyDate() override { return Date(44270.0); }
    Ref<IGage> Gage() override { return nullptr; }
    Double WaterSurfaceElevation() override { return UndefinedValue; }
    Date WaterSurfaceTime() override { return UndefinedDate; }
};

struct FakeCrewMember final : ICrewMember {
    // In the initializers the name outside the parentheses is the member and the one inside is the
    // parameter. A body added here would see the parameters, already moved from. Declaring this
    // constructor also removes the default one, so both texts must be given.
    FakeCrewMember(Text name, Text assignment) : name(std::move(name)), assignment(std::move(assignment)) {}
    Text name;
    Text assignment;
    Text Name() override { return name; }
    Text Assignment() override { return assignment; }
};

// A survey whose values the test sets. Its Location getter queues an error each time it is
// read, as getters of real readers may; reading Baseline fails the test.
struct FakeSurvey final : ISurvey {
    // These five texts are empty until a test sets them; the other text getters return constants.
    Text title;
    Text comments;
    Text originalFileName;
    Text contractor;
    Text quadName;
    // The five collections start as empty iterators, not null, so a survey left as it is can still
    // be walked. A test replaces one by assigning the result of ItemsOf. The getter returns this
    // same object at each call, so any position the iterator keeps is shared by those who ask for
    // it.
    Ref<ICrossSectionIterator> crossSections = ItemsOf<ICrossSectionIterator>();
    Ref<IMiscShotPointIterator> miscShotPoints = ItemsOf<IMiscShotPointIterator>();
    Ref<ISurveyAreaIterator> areas = ItemsOf<ISurveyAreaIterator>();
    Ref<IVerticalControlIterator> verticalControls = ItemsOf<IVerticalControlIterator>();
    Ref<ICrewMemberIterator> crewMembers = ItemsOf<ICrewMemberIterator>();
    // One queue for the life of the survey: Location pushes to it and Errors hands it out.
    Ref<GenericSurveyErrorQueue> errors = GenericSurveyErrorQueue::Create();

    Text JobNumber() override { return "J-17"; }
    Text Title() override { return title; }
    Text Comments() override { return comments; }
    Text OriginalFileName() override { return originalFileName; }
    Text Contractor() override { return contractor; }
    Text HorizontalDatum() override { return "NAD83"; }
    Text VerticalDatum() override { return "NAVD88"; }
    Text Epoch() override { return {}; }
    Text Location() override {
        // A new error for each call, so two reads of Location leave two entries, and the queue
        // shows how often it was read.
        auto error = GenericSurveyError::Create();
        error->put_LineNumber(-1);
        error->put_Description("Location read");
        // Code that empties the queue before it reads Location will not see this entry; it has to
        // look at Errors afterwards.
        errors->Push(error);
        return "Bayou Teche";
    }
    Text SurveyOrder() override { return "SECOND"; }
    Ref<ICrossSectionIterator> CrossSections() override { return crossSections; }
    // A new, empty iterator at each call, with no field behind it, so a test cannot put
    // centerlines here. Gages, Equipment and Weather work the same way.
    Ref<IProfileCenterlineIterator> ProfileCenterlines() override { return ItemsOf<IProfileCenterlineIterator>(); }
    Date SurveyDate() override { return Date(44270.5); }
    // Undefined while the end date is set, so code cannot infer from one that the other exists.
    Date SurveyStartDate() override { return UndefinedDate; }
    Date SurveyEndDate() override { return Date(44271.75); }
    Ref<IMiscShotPointIterator> MiscShotPoints() override { return miscShotPoints; }
    Ref<ISurveyAreaIterator> Areas() override { return areas; }
    Text Units() override { return "Feet"; }
    Text Projection() override { return "1702"; }
    Ref<IVerticalControlIterator> VerticalControls() override { return verticalControls; }
    Ref<IGageIterator> Gages() override { return ItemsOf<IGageIterator>(); }
    Ref<ISurveyErrorQueue> Errors() override { return errors; }
    Text FieldBook() override { return "FB 12"; }
    Text PageNumber() override { return "4"; }
    Ref<ICrewMemberIterator> CrewMembers() override { return crewMembers; }
    Ref<IEquipmentIterator> Equipment() override { return ItemsOf<IEquipmentIterator>(); }
    Ref<IWeatherIterator> Weather() override { return ItemsOf<IWeatherIterator>(); }
    Ref<ITraverse> Baseline() override {
        // This records a failure without stopping the test, so the null below does reach the
        // caller, and code that uses it without a check may crash after the failure is noted.
        ADD_FAILURE() << "Baseline was read";
        return nullptr;
    }
    // The file name can be had without touching Baseline, so code that only prints the name
    // passes.
    Text BaselineFileName() override { return "TECHE.BL"; }
    // Needs eight decimals: a stream at its default precision of six digits would print 0.999948.
    Double CombinedScaleFactor() override { return 0.99994817; }
    Text version() override { return "2.1"; }
    Text HorizontalEpoch() override { return {}; }
    Text HorizontalAccuracyClass() override { return "B"; }
    // The vertical accuracy and its class are both missing, while the horizontal pair is given as
    // 0.05 and "B", so the two pairs have to be handled separately.
    Double VerticalAccuracy() override { return UndefinedValue; }
    Text ParishName() override { return "St. Mary"; }
    Text ContractNumber() override { return "W912P8-21-C-0001"; }
    Double HorizontalAccuracy() override { return 0.05; }
    Text VerticalAccuracyClass() override { return {}; }
    Text QuadName() override { return quadName; }
    // Agrees with HasCustomCode below: whatever the code asked for, the survey reports none and
    // the text is empty.
    Text GetCustomCode(const Text&) override { return {}; }
    Boolean HasCustomCode(const Text&) override { return false; }
};

}  // namespace tesl
