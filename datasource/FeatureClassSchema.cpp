/*
 * Describes the feature classes as constant tables, one per class, whose rows give a field's name,
 * type and length. AttributeFields picks the table and returns a view of it without copying; the
 * arrays are static, so the view stays valid for the whole run. ShapeType answers separately from
 * its own switch, so a new class needs a look at both functions. Row order is the field order
 * callers get, which makes moving a row a change to the schema.
 */
#include <tessaline/datasource/FeatureClassSchema.h>

namespace tesl {
namespace {

// One-letter names keep the rows short. Case matters: s is a small integer and S a string, and
// swapping them still compiles.
constexpr FieldType s = FieldTypeSmallInteger;
constexpr FieldType I = FieldTypeInteger;
constexpr FieldType F = FieldTypeSingle;
constexpr FieldType D = FieldTypeDouble;
constexpr FieldType S = FieldTypeString;
constexpr FieldType T = FieldTypeDate;

// The date here has length 10, where the other tables give their dates 16, and the free text is
// called Comments instead of Description.
constexpr AttributeField kTraverses[] = {
    {"FileName", S, 24},  {"JobNumber", S, 9},           {"HorizontalDatum", S, 8},
    {"FieldBook", S, 40}, {"PageNumber", S, 40},         {"Zone", S, 8},
    {"Units", S, 8},      {"HorizontalEpoch", S, 12},    {"Title", S, 30},
    {"TravDate", T, 10},  {"HorizontalAccuracy", D, 12}, {"HorizontalAccuracyClass", S, 12},
    {"Comments", S, 255},
};

// The link to the traverse comes last and is a full integer; the other point tables that have such
// a link put it first, as a small integer.
constexpr AttributeField kTraversePoints[] = {
    {"StatName", S, 13},         {"AltName", S, 13},        {"Station", D, 13},           {"Latitude", D, 14},
    {"Longitude", D, 14},        {"BackGeoAzimuth", D, 14}, {"ForwardGeoAzimuth", D, 14}, {"MeasuredDistance", D, 14},
    {"AdjustedDistance", D, 14}, {"MeasuredAngle", D, 14},  {"AdjustedAngle", D, 14},     {"ScaleFactor", D, 14},
    {"Convergence", D, 14},      {"PlaneDistance", D, 14},  {"PlaneAzimuth", D, 14},      {"TraverseOID", I, 6},
};

// The only table with both ends of a line, a baseline point and two azimuths; kProfiles has just
// the start point.
constexpr AttributeField kCrossSections[] = {
    {"Station", D, 12},
    {"AltName", S, 24},
    {"StartX", D, 12},
    {"StartY", D, 12},
    {"StopX", D, 12},
    {"StopY", D, 12},
    {"BaselineX", D, 12},
    {"BaselineY", D, 12},
    {"GridAzimuth", D, 12},
    {"GeodeticAzimuth", D, 12},
    {"Benchmark", S, 32},
    {"SurveyDate", T, 16},
    {"FieldBook", S, 40},
    {"PageNumber", S, 40},
    {"Gage", S, 20},
    {"WaterSurfaceElevation", D, 16},
    {"WaterSurfaceTime", T, 16},
    {"RangeName", S, 24},
    {"Description", S, 255},
};

// VAdjustment has length 6 here and 9 in the other tables that carry it, so a row copied between
// tables needs its length checked.
constexpr AttributeField kCrossSectionPoints[] = {
    {"CrossSectionOID", s, 6},  {"PointId", I, 10},       {"PointTag", S, 12},     {"Elevation", F, 9},
    {"RangeStartOffset", F, 9}, {"BaselineOffset", F, 9}, {"LateralOffset", F, 9}, {"Code", S, 32},
    {"CodeDef", S, 40},         {"VAdjustment", F, 6},
};

// Station is 15 long here, 12 in kCrossSections, 13 in kTraversePoints and 16 in kProfilePoints: a
// shared name does not mean a shared definition.
constexpr AttributeField kProfiles[] = {
    {"Benchmark", S, 32},        {"SurveyDate", T, 16}, {"FieldBook", S, 40},
    {"PageNumber", S, 40},       {"Gage", S, 20},       {"WaterSurfaceElevation", D, 16},
    {"WaterSurfaceTime", T, 16}, {"StartX", D, 15},     {"StartY", D, 15},
    {"Station", D, 15},          {"AltName", S, 24},    {"Description", S, 255},
};

// Station is a double while Elevation is a single, so the two differ in precision within one
// record.
constexpr AttributeField kProfilePoints[] = {
    {"ProfileOID", s, 6}, {"PointId", I, 10}, {"PointTag", S, 12}, {"Station", D, 16},
    {"Elevation", F, 9},  {"Code", S, 32},    {"CodeDef", S, 40},  {"VAdjustment", F, 9},
};

constexpr AttributeField kAreas[] = {
    {"AltName", S, 24},          {"Benchmark", S, 32},  {"FieldBook", S, 40},
    {"PageNumber", S, 40},       {"Gage", S, 20},       {"WaterSurfaceElevation", D, 16},
    {"WaterSurfaceTime", T, 16}, {"SurveyDate", T, 16}, {"Description", S, 255},
};

constexpr AttributeField kAreaPoints[] = {
    {"AreaOID", s, 6}, {"PointId", I, 10}, {"PointTag", S, 12},   {"Elevation", F, 9},
    {"Code", S, 32},   {"CodeDef", S, 40}, {"VAdjustment", F, 9},
};

// These points have no OID field for a parent, so the survey details that kAreas holds once per
// area, such as field book, gage and water surface, stand on each shot.
constexpr AttributeField kMiscellaneousShotPoints[] = {
    {"PointId", I, 10},
    {"PointTag", S, 12},
    {"Elevation", F, 9},
    {"Code", S, 32},
    {"CodeDef", S, 40},
    {"VAdjustment", F, 9},
    {"Description", S, 255},
    {"Benchmark", S, 32},
    {"SurveyDate", T, 16},
    {"FieldBook", S, 40},
    {"PageNumber", S, 40},
    {"Gage", S, 20},
    {"WaterSurfaceElevation", D, 16},
    {"WaterSurfaceTime", T, 16},
};

// Both elevations are singles, and Permanent is a string of one character, not a number.
constexpr AttributeField kBenchmarks[] = {
    {"Name", S, 32},
    {"DocumentedElevation", F, 12},
    {"MeasuredElevation", F, 12},
    {"VerticalDatum", S, 15},
    {"Epoch", S, 12},
    {"Condition", S, 15},
    {"Permanent", S, 1},
    {"PID", S, 8},
    {"VAdjustment", F, 9},
    {"Description", S, 255},
    {"FieldBook", S, 40},
    {"PageNumber", S, 40},
    {"SurveyDate", T, 16},
    {"LocalMeanSeaLevelRelationship", F, 12},
    {"MeanLowerLowWaterRelationship", F, 12},
    {"NationalTidalDatumEpoch", S, 12},
};

// WaterSurfaceElevation is a single of length 12 here but a double of length 16 in the other
// tables that have it.
constexpr AttributeField kGages[] = {
    {"GageCode", S, 20},
    {"Name", S, 20},
    {"SurveyDate", T, 16},
    {"WaterSurfaceElevation", F, 12},
    {"LocalMeanSeaLevelReference", F, 12},
    {"MeanLowerLowWaterReference", F, 12},
    {"Description", S, 255},
    {"FieldBook", S, 40},
    {"PageNumber", S, 40},
    {"Benchmark", S, 32},
};

}  // namespace

// Each array converts to a span that takes its row count from the array, so kAreaPoints gives 7
// fields and an added row needs no count changed. A value outside the enumeration gives an empty
// span.
std::span<const AttributeField> AttributeFields(FeatureClass featureClass) {
    switch (featureClass) {
        case FeatureClass::CrossSections: return kCrossSections;
        case FeatureClass::CrossSectionPoints: return kCrossSectionPoints;
        case FeatureClass::Profiles: return kProfiles;
        case FeatureClass::ProfilePoints: return kProfilePoints;
        case FeatureClass::Areas: return kAreas;
        case FeatureClass::AreaPoints: return kAreaPoints;
        case FeatureClass::MiscellaneousShotPoints: return kMiscellaneousShotPoints;
        case FeatureClass::Benchmarks: return kBenchmarks;
        case FeatureClass::Gages: return kGages;
        case FeatureClass::Traverses: return kTraverses;
        case FeatureClass::TraversePoints: return kTraversePoints;
    }
    return {};
}

GeometryType ShapeType(FeatureClass featureClass) {
    switch (featureClass) {
        case FeatureClass::CrossSections:
        case FeatureClass::Profiles:
        case FeatureClass::Traverses: return GeometryPolyline;
        case FeatureClass::Areas: return GeometryPolygon;
        // Takes the four classes of points along a line or area, and also miscellaneous shots,
        // benchmarks and gages. A class added to the enumeration becomes a point without any
        // warning unless it gets a case above.
        default: return GeometryPoint;
    }
}

}  // namespace tesl
