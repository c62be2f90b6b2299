/*
 * Pins the order, names and kinds of the members that the model's interfaces list. Each table row
 * pairs the slots from SlotsOf with a string of expected members. The test turns every slot into a
 * word with Describe, splits the string with Words and compares the two sequences. A moved,
 * renamed, added or dropped member therefore fails its row, as does a property that became a
 * method. Parameter types do not appear in those words, so a few static_asserts check them at
 * compile time.
 */
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>

namespace tesl {
namespace {

// Arguments that the model passes by reference arrive as const references.
static_assert(std::is_same_v<decltype(&ISurvey::GetCustomCode), Text (ISurvey::*)(const Text&)>);
// The comparison is on the exact member pointer type. Taking Text by value, or adding const to the
// method, would stop the build even though most callers would still compile.
static_assert(std::is_same_v<decltype(&ISurvey::HasCustomCode), Boolean (ISurvey::*)(const Text&)>);
// A member pointer names the class that declares the member, so this also requires GetItem to be
// declared in IGageIterator itself and not inherited from a base.
static_assert(std::is_same_v<decltype(&IGageIterator::GetItem), Ref<IGage> (IGageIterator::*)(const Long&)>);
static_assert(std::is_same_v<decltype(&IWeatherIterator::GetItem), Ref<IWeather> (IWeatherIterator::*)(const Long&)>);

// The published member lists, written as the model documents them: a property by its
// name, a method with "()", a property write with "=".
struct SlotCase {
    // Used only to label a failure; the comparison does not depend on it.
    const char* interfaceName;
    // The span refers to the slots without owning them, so the storage behind SlotsOf has to
    // outlive this static table.
    std::span<const Slot> slots;
    // The order of the words is the expected slot order, and upper and lower case count: "version"
    // and "severity" are written as the slots name them.
    const char* members;
};

// Both iterator layouts hold the same four members. They differ only in whether Size comes after
// GetItem or before it, and the order of the slots is what this test protects.
const char* const kIterator = "Initialize() GetNext() GetItem() Size";
// Used by the equipment, crew member and weather iterators. Swapping it for kIterator would fail
// those rows at the third word.
const char* const kIteratorSizeFirst = "Initialize() GetNext() Size GetItem()";

// Long member lists are split into adjacent literals, which the compiler joins with nothing
// between them. Each piece but the last must end in a space: without it, "Location " and
// "SurveyOrder" would become the single word "LocationSurveyOrder" and the row would fail.
const SlotCase slotCases[] = {
    {"ISurvey", SlotsOf<ISurvey>(),
     "JobNumber Title Comments OriginalFileName Contractor HorizontalDatum VerticalDatum Epoch Location "
     "SurveyOrder CrossSections ProfileCenterlines SurveyDate SurveyStartDate SurveyEndDate MiscShotPoints "
     "Areas Units Projection VerticalControls Gages Errors FieldBook PageNumber CrewMembers Equipment Weather "
     "Baseline BaselineFileName CombinedScaleFactor version HorizontalEpoch HorizontalAccuracyClass "
     "VerticalAccuracy ParishName ContractNumber HorizontalAccuracy VerticalAccuracyClass QuadName "
     "GetCustomCode() HasCustomCode()"},
    {"ICrossSection", SlotsOf<ICrossSection>(),
     "Points StartX StartY StopX StopY Station RangeName AltName Benchmark Gage FieldBook PageNumber "
     "WaterSurfaceElevation WaterSurfaceTime SurveyDate Description GridAzimuth GeodeticAzimuth "
     "BaselineIntersectX BaselineIntersectY"},
    {"IProfileCenterline", SlotsOf<IProfileCenterline>(),
     "Points StartX StartY Station AltName Benchmark Gage FieldBook PageNumber WaterSurfaceElevation "
     "WaterSurfaceTime SurveyDate Description"},
    {"IMiscShotPoint", SlotsOf<IMiscShotPoint>(),
     "Point Description Benchmark FieldBook PageNumber SurveyDate Gage WaterSurfaceElevation WaterSurfaceTime"},
    {"ISurveyPoint", SlotsOf<ISurveyPoint>(),
     "X Y Z Code CodeDescription Id VerticalAdjustment Station PointTag LateralOffset BaselineOffset"},
    {"IVerticalControl", SlotsOf<IVerticalControl>(),
     "Name Northing Easting DocumentedElevation VerticalDatum Epoch Condition MeasuredElevation PID "
     "Description IsPermanent() Adjustment SurveyDate FieldBook PageNumber LocalMeanSeaLevelRelationship "
     "MeanLowerLowWaterRelationship NationalTidalDatumEpoch"},
    {"IGage", SlotsOf<IGage>(),
     "WaterSurfaceElevation Name Northing Easting Code MeasurementDate LocalMeanSeaLevelReference "
     "MeanLowerLowWaterReference Description FieldBook PageNumber Benchmark"},
    {"ISurveyArea", SlotsOf<ISurveyArea>(),
     "AreaRing AltName Benchmark FieldBook PageNumber SurveyDate Description Gage WaterSurfaceElevation "
     "WaterSurfaceTime"},
    {"IAreaRing", SlotsOf<IAreaRing>(), "SurveyPoints InternalRings"},
    {"IWeather", SlotsOf<IWeather>(),
     "Temperature Pressure Humidity CloudConditions WindSpeed WindDirection TimeStamp FieldBook PageNumber"},
    {"IEquipment", SlotsOf<IEquipment>(), "Instrument SerialNumber Model Description"},
    {"ICrewMember", SlotsOf<ICrewMember>(), "Name Assignment"},
    {"ITraverse", SlotsOf<ITraverse>(),
     "JobNumber OriginalFileName HorizontalDatum HorizontalEpoch HorizontalAccuracy HorizontalAccuracyClass "
     "TraverseDate FieldBook PageNumber Title Projection Units TraversePoints Errors Comments"},
    {"ITraversePoint", SlotsOf<ITraversePoint>(),
     "TraversePointId AdjustedAngle AdjustedDistance BackGeodeticAzimuth ScaleFactor Convergence Latitude "
     "Longitude Northing Easting Station StationName AltName MeasuredAngle MeasuredDistance "
     "ForwardGeodeticAzimuth PlaneDistance PlaneAzimuth"},
    {"ISurveyError", SlotsOf<ISurveyError>(), "Filename LineNumber Description ToString() severity"},
    {"ISurveyErrorQueue", SlotsOf<ISurveyErrorQueue>(), "IsEmpty() Push() Pop()"},
    {"IMonitor", SlotsOf<IMonitor>(), "Filename LineNumber LineNumber= AppendError() errorQueue"},
    {"ICrossSectionIterator", SlotsOf<ICrossSectionIterator>(), kIterator},
    {"IProfileCenterlineIterator", SlotsOf<IProfileCenterlineIterator>(), kIterator},
    {"IMiscShotPointIterator", SlotsOf<IMiscShotPointIterator>(), kIterator},
    {"ISurveyPointIterator", SlotsOf<ISurveyPointIterator>(), kIterator},
    {"IVerticalControlIterator", SlotsOf<IVerticalControlIterator>(), kIterator},
    {"IGageIterator", SlotsOf<IGageIterator>(), kIterator},
    {"ISurveyAreaIterator", SlotsOf<ISurveyAreaIterator>(), kIterator},
    {"IAreaRingIterator", SlotsOf<IAreaRingIterator>(), kIterator},
    {"ITraversePointIterator", SlotsOf<ITraversePointIterator>(), kIterator},
    {"IEquipmentIterator", SlotsOf<IEquipmentIterator>(), kIteratorSizeFirst},
    {"ICrewMemberIterator", SlotsOf<ICrewMemberIterator>(), kIteratorSizeFirst},
    {"IWeatherIterator", SlotsOf<IWeatherIterator>(), kIteratorSizeFirst},
};

// Gives a slot the notation of the table. The two LineNumber slots of IMonitor become "LineNumber"
// for the getter and "LineNumber=" for the setter, so their order can be checked although they
// share a name.
std::string Describe(const Slot& slot) {
    switch (slot.kind) {
        case SlotKind::Get: return std::string(slot.name);
        case SlotKind::Put: return std::string(slot.name) + "=";
        case SlotKind::Method: return std::string(slot.name) + "()";
    }
    // Reached for a kind without a case above. The empty string cannot equal a word from Words,
    // which are never empty, so such a slot fails its row.
    return {};
}

// Splits at any run of whitespace, so extra spaces between members do no harm. An empty text gives
// an empty list, which matches an interface without slots.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    // The extraction is the loop condition, so the loop ends on the failed read at the end of the
    // text and the last word is not added twice.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(SlotList, EveryInterfaceListsItsMembersInPublishedOrder) {
    for (const SlotCase& c : slotCases) {
        SCOPED_TRACE(c.interfaceName);
        std::vector<std::string> actual;
        for (const Slot& slot : c.slots) actual.push_back(Describe(slot));
        // Compares length as well as content, so an extra slot at the end fails too. EXPECT lets
        // the remaining interfaces be checked after a mismatch.
        EXPECT_EQ(actual, Words(c.members));
    }
}

}  // namespace
}  // namespace tesl
