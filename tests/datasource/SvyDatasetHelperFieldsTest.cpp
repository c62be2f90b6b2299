/*
 * Checks the field sets that SvyDatasetHelper gives for the classes of survey and traverse files.
 * What is expected stands in two tables keyed by class word, and AttributeSignature turns a real
 * field set into the text form of the first table, so that one string comparison covers the names,
 * types, lengths and order of the attribute fields. The example files are run against the tables;
 * small files in a scratch folder then serve the cases of a bad class index, unknown units and a
 * traverse file that does not exist. Errors are seen through what the fixture records: message
 * boxes, dialogs and the log.
 */
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <map>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/files/ReadAllText.h>
#include "tests/datasource/DatasourceFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;

// A class's attribute fields as "Name TypeLength", the type letters s SmallInteger,
// I Integer, F Single, D Double, S String, T Date.
const std::map<Text, Text> kAttributeFields = {
    {"Traverses",
     "FileName S24|JobNumber S9|HorizontalDatum S8|FieldBook S40|PageNumber S40|Zone S8|Units S8|"
     "HorizontalEpoch S12|Title S30|TravDate T10|HorizontalAccuracy D12|HorizontalAccuracyClass S12|Comments S255"},
    {"TraversePoints",
     "StatName S13|AltName S13|Station D13|Latitude D14|Longitude D14|BackGeoAzimuth D14|ForwardGeoAzimuth D14|"
     "MeasuredDistance D14|AdjustedDistance D14|MeasuredAngle D14|AdjustedAngle D14|ScaleFactor D14|"
     "Convergence D14|PlaneDistance D14|PlaneAzimuth D14|TraverseOID I6"},
    {"CrossSections",
     "Station D12|AltName S24|StartX D12|StartY D12|StopX D12|StopY D12|BaselineX D12|BaselineY D12|"
     "GridAzimuth D12|GeodeticAzimuth D12|Benchmark S32|SurveyDate T16|FieldBook S40|PageNumber S40|Gage S20|"
     "WaterSurfaceElevation D16|WaterSurfaceTime T16|RangeName S24|Description S255"},
    {"CrossSectionPoints",
     "CrossSectionOID s6|PointId I10|PointTag S12|Elevation F9|RangeStartOffset F9|BaselineOffset F9|"
     "LateralOffset F9|Code S32|CodeDef S40|VAdjustment F6"},
    {"Profiles",
     "Benchmark S32|SurveyDate T16|FieldBook S40|PageNumber S40|Gage S20|WaterSurfaceElevation D16|"
     "WaterSurfaceTime T16|StartX D15|StartY D15|Station D15|AltName S24|Description S255"},
    {"ProfilePoints",
     "ProfileOID s6|PointId I10|PointTag S12|Station D16|Elevation F9|Code S32|CodeDef S40|VAdjustment F9"},
    {"Areas",
     "AltName S24|Benchmark S32|FieldBook S40|PageNumber S40|Gage S20|WaterSurfaceElevation D16|"
     "WaterSurfaceTime T16|SurveyDate T16|Description S255"},
    {"AreaPoints", "AreaOID s6|PointId I10|PointTag S12|Elevation F9|Code S32|CodeDef S40|VAdjustment F9"},
    {"MiscellaneousShotPoints",
     "PointId I10|PointTag S12|Elevation F9|Code S32|CodeDef S40|VAdjustment F9|Description S255|Benchmark S32|"
     "SurveyDate T16|FieldBook S40|PageNumber S40|Gage S20|WaterSurfaceElevation D16|WaterSurfaceTime T16"},
    {"Benchmarks",
     "Name S32|DocumentedElevation F12|MeasuredElevation F12|VerticalDatum S15|Epoch S12|Condition S15|"
     "Permanent S1|PID S8|VAdjustment F9|Description S255|FieldBook S40|PageNumber S40|SurveyDate T16|"
     "LocalMeanSeaLevelRelationship F12|MeanLowerLowWaterRelationship F12|NationalTidalDatumEpoch S12"},
    {"Gages",
     "GageCode S20|Name S20|SurveyDate T16|WaterSurfaceElevation F12|LocalMeanSeaLevelReference F12|"
     "MeanLowerLowWaterReference F12|Description S255|FieldBook S40|PageNumber S40|Benchmark S32"},
};

// Keyed by the same class words as kAttributeFields. A class needs an entry in both tables,
// because the test looks it up with at(), which throws on a word that is not there.
const std::map<Text, GeometryType> kShapeTypes = {
    {"Traverses", GeometryPolyline},
    {"TraversePoints", GeometryPoint},
    {"CrossSections", GeometryPolyline},
    {"CrossSectionPoints", GeometryPoint},
    {"Profiles", GeometryPolyline},
    {"ProfilePoints", GeometryPoint},
    {"Areas", GeometryPolygon},
    {"AreaPoints", GeometryPoint},
    {"MiscellaneousShotPoints", GeometryPoint},
    {"Benchmarks", GeometryPoint},
    {"Gages", GeometryPoint},
};

// A type outside the six gives '?', which no entry of kAttributeFields contains, so an unexpected
// type fails the signature comparison with the field's name beside it.
char TypeLetter(FieldType type) {
    switch (type) {
        case FieldTypeSmallInteger: return 's';
        case FieldTypeInteger: return 'I';
        case FieldTypeSingle: return 'F';
        case FieldTypeDouble: return 'D';
        case FieldTypeString: return 'S';
        case FieldTypeDate: return 'T';
        default: return '?';
    }
}

// The attribute fields in the form of kAttributeFields; every one must have its length as
// precision, scale 3, accept Null and have no geometry definition.
Text AttributeSignature(const Ref<IFields>& fields) {
    Text signature;
    // Fields 0 and 1 are the object id and the shape, which have no place in the signature. A set
    // of 15 fields therefore gives 13 entries.
    for (Long i = 2; i < fields->FieldCount(); ++i) {
        const Ref<IField> field = fields->Field(i);
        SCOPED_TRACE(field->Name());
        EXPECT_EQ(field->Precision(), field->Length());
        EXPECT_EQ(field->Scale(), 3);
        EXPECT_TRUE(field->IsNullable());
        EXPECT_FALSE(field->GeometryDef());
        if (!signature.empty()) signature += "|";
        // A String field FileName of length 24 becomes "FileName S24". The bar goes in front of
        // every entry but the first, so none trails at the end.
        signature += field->Name() + " " + TypeLetter(field->Type()) + std::to_string(field->Length());
    }
    return signature;
}

using FieldsTest = DatasourceFixture;

// Every class of every kind of survey file: the object id, the shape with Z (surveys only),
// M and the survey's spatial reference, then the class's own fields.
TEST_F(FieldsTest, EveryClassHasItsFieldsAndShapeDefinition) {
    struct Case {
        const char* file;
        SurveyTypeCode type;
        Long classCount;
    };
    const Case cases[] = {
        {"AMT2107.qj", TYPE_SURVEY, 9},          {"sample.830", TYPE_SURVEY, 4},
        {"sample.pro", TYPE_SURVEY, 2},          {"AMT2107.83", TYPE_SURVEY_TRAVERSE, 2},
        {"AMT2107.bl", TYPE_SURVEY_TRAVERSE, 2},
    };
    for (const Case& test : cases) {
        const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), test.file, test.type);
        // Stops the test on a wrong count, since the loop below runs to the expected count and
        // would otherwise ask for classes that do not exist.
        ASSERT_EQ(dataset->ClassCount(), test.classCount) << test.file;
        for (Long index = 0; index < test.classCount; ++index) {
            // A class name is the file name, a space and the class word. For "AMT2107.83
            // TraversePoints" the file name has 10 characters, so 11 are cut and "TraversePoints"
            // is left as the key of both tables.
            const Text word = dataset->ClassName(index).substr(Text(test.file).size() + 1);
            SCOPED_TRACE(Text(test.file) + " " + word);
            const Ref<IFields> fields = dataset->Fields(index);
            ASSERT_TRUE(fields);

            EXPECT_EQ(fields->Field(0)->Name(), "OBJECTID");
            EXPECT_EQ(fields->Field(0)->Type(), FieldTypeOID);
            const Ref<IField> shape = fields->Field(1);
            EXPECT_EQ(shape->Name(), "SHAPE");
            // An assertion rather than an expectation, because the lines below call into the
            // geometry definition, which attribute fields do not have.
            ASSERT_EQ(shape->Type(), FieldTypeGeometry);
            const Ref<IGeometryDef> definition = shape->GeometryDef();
            EXPECT_EQ(definition->GeometryType(), kShapeTypes.at(word));
            EXPECT_EQ(definition->HasZ(), test.type == TYPE_SURVEY);
            EXPECT_TRUE(definition->HasM());
            ASSERT_TRUE(definition->SpatialReference());
            EXPECT_EQ(definition->SpatialReference()->AuthorityName(), "EPSG");
            EXPECT_EQ(definition->SpatialReference()->FactoryCode(), 3452);

            EXPECT_EQ(AttributeSignature(fields), kAttributeFields.at(word));
        }
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

// Two calls for one class must agree in content but share neither the field set nor the shape's
// geometry definition nor its spatial reference, so replacing or changing one of these for one
// caller does not reach the other.
TEST_F(FieldsTest, EachCallGivesANewFieldSet) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.83", TYPE_SURVEY_TRAVERSE);
    const Ref<IFields> first = dataset->Fields(0);
    const Ref<IFields> second = dataset->Fields(0);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first.Is(second));
    EXPECT_FALSE(first->Field(1)->GeometryDef().Is(second->Field(1)->GeometryDef()));
    EXPECT_FALSE(
        first->Field(1)->GeometryDef()->SpatialReference().Is(second->Field(1)->GeometryDef()->SpatialReference()));
    // Class 0 of a traverse file is Traverses: the object id, the shape and 13 attribute fields.
    EXPECT_EQ(first->FieldCount(), 15);
    EXPECT_EQ(AttributeSignature(first), AttributeSignature(second));
}

class FieldsOfScratchSurveysTest : public DatasourceFixture {
protected:
    // A survey with cross sections only, in the given units.
    Ref<SvyDatasetHelper> CrossSectionSurvey(const Text& name, const Text& units) {
        // Only the #H06 record varies, so two surveys made here differ in their units and nothing
        // else. The one cross section with its two points gives the file two classes.
        folder.Write(name, "#H00 QJ09\r\n#H04 NAD83\r\n#H16 1986\r\n#H07 1702\r\n#H06 " + units +
                               "\r\n#X01 1000.00 5000.00 1100.00 5000.00 0+50 XS-1\r\n"
                               "1,5000.00,1000.00,8.10\r\n2,5000.00,1050.00,2.45\r\n");
        return Dataset(folder.Path(), name, TYPE_SURVEY);
    }

    ScratchFolder folder;
};

// Both files have two classes, which makes 2 the first index past the end.
TEST_F(FieldsOfScratchSurveysTest, AnIndexWithoutAClassIsReportedAndGivesNoFields) {
    const Ref<SvyDatasetHelper> survey = CrossSectionSurvey("A.qj", "FT");
    const Ref<SvyDatasetHelper> traverse = Dataset(ExamplesFolder(), "AMT2107.83", TYPE_SURVEY_TRAVERSE);
    EXPECT_FALSE(survey->Fields(2));
    EXPECT_FALSE(traverse->Fields(2));
    // The two kinds of file word the message differently: the survey's text ends in a space and
    // the traverse's does not. The strings have to stay unequal.
    EXPECT_EQ(MessageBoxStacks(),
              (Lines{CallStack({"IPlugInDatasetHelper_Fields"}, kErrOperationFailed, "Unexpected Class Index "),
                     CallStack({"IPlugInDatasetHelper_Fields"}, kErrOperationFailed, "Unexpected Class Index")}));
}

// The coordinate-system id is worked out once per dataset, and what that files in the log
// names the dataset's own file, not the one opened last.
TEST_F(FieldsOfScratchSurveysTest, AnUnknownCoordinateSystemIsLoggedOnceUnderTheDatasetsFile) {
    const Ref<SvyDatasetHelper> yards = CrossSectionSurvey("A.qj", "YARDS");
    const Ref<SvyDatasetHelper> feet = CrossSectionSurvey("B.qj", "FT");
    // Asking for the counts in this order leaves B.qj as the file opened last before the
    // coordinate system of A.qj is worked out. Without that, the log could name A.qj merely
    // because it was the latest file.
    EXPECT_EQ(yards->ClassCount(), 2);
    EXPECT_EQ(feet->ClassCount(), 2);

    // The second round must give an undefined reference again without adding a second entry to the
    // log checked below.
    for (int call = 0; call < 2; ++call) {
        const Ref<IFields> fields = yards->Fields(0);
        ASSERT_TRUE(fields);
        EXPECT_TRUE(fields->Field(1)->GeometryDef()->SpatialReference()->IsUndefined());
    }
    EXPECT_EQ(feet->Fields(1)->Field(1)->GeometryDef()->SpatialReference()->FactoryCode(), 3452);

    EXPECT_EQ(Logged(), (Lines{folder.Path("A.qj"),
                               "  Invalid Coordinate System Parameters; Check values of Horizontal Datum, Zone, and "
                               "Units attributes. For PRO and TXB830 files, check that the T01,T02, and T03 records "
                               "are formatted correctly. As read: Horizontal Datum \"NAD83\", Zone \"1702\", Units "
                               "\"YARDS\", Horizontal Epoch \"1986\""}));
    // Logging under A.qj must leave the thread's state as it was: the last file is still B.qj, and
    // no override of the log's file name remains.
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, folder.Path("B.qj"));
    EXPECT_FALSE(CurrentThreadState().LogFileNameOverride.has_value());
}

// An opening that gave no object is not tried again; without a survey there is no
// coordinate system.
TEST_F(FieldsOfScratchSurveysTest, ATraverseThatCannotBeOpenedStillHasItsFields) {
    // B.27 is never written to the folder, so the opening fails. The field sets do not depend on
    // the file's content and are still complete: 13 and 16 attribute fields, each with the object
    // id and the shape, make 15 and 18.
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "B.27", TYPE_SURVEY_TRAVERSE);
    for (Long index : {0, 1}) {
        const Ref<IFields> fields = dataset->Fields(index);
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->FieldCount(), index == 0 ? 15 : 18);
        EXPECT_TRUE(fields->Field(1)->GeometryDef()->SpatialReference()->IsUndefined());
    }
    // One dialog for two calls to Fields shows that the second did not try the file again.
    EXPECT_EQ(DialogStacks(), (Lines{CallStack({"GetTraverseFile SurveyUtilities "}, FileNotFound, "File not found")}));
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace tesl
