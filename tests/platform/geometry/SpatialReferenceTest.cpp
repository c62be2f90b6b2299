#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// NAD 1983 UTM zone 15N as ESRI writes its projection files: no authority inside.
const char* const kEsriUtm15 =
    "PROJCS[\"NAD_1983_UTM_Zone_15N\",GEOGCS[\"GCS_North_American_1983\",DATUM[\"D_North_American_1983\","
    "SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
    "PARAMETER[\"Central_Meridian\",-93.0],PARAMETER[\"Scale_Factor\",0.9996],PARAMETER[\"Latitude_Of_Origin\",0.0],"
    "UNIT[\"Meter\",1.0]]";

struct Known {
    Long code;
    const char* authority;
    const char* name;
};

TEST(SpatialReference, ByCodeFromEpsgThenEsri) {
    const Known cases[] = {
        {4326, "EPSG", "WGS 84"},
        {26915, "EPSG", "NAD83 / UTM zone 15N"},
        {102003, "ESRI", "USA_Contiguous_Albers_Equal_Area_Conic"},
    };
    for (const Known& c : cases) {
        const Ref<ISpatialReference> reference = CreateSpatialReferenceFromCode(c.code);
        EXPECT_EQ(reference->AuthorityName(), c.authority) << c.code;
        EXPECT_EQ(reference->FactoryCode(), c.code) << c.code;
        EXPECT_EQ(reference->Name(), c.name) << c.code;
        EXPECT_FALSE(reference->IsUndefined()) << c.code;
    }
}

TEST(SpatialReference, UnknownCodesRaise) {
    for (const Long code : {0, -4326, 99999999}) {
        EXPECT_EQ(ErrorNumberOf([&] { CreateSpatialReferenceFromCode(code); }), kSpatialReferenceError) << code;
    }
}

TEST(SpatialReference, FromProjectionTextKnowsTheCodeItMatches) {
    const Ref<ISpatialReference> esri = CreateSpatialReferenceFromPrjText(kEsriUtm15);
    EXPECT_EQ(esri->AuthorityName(), "EPSG");
    EXPECT_EQ(esri->FactoryCode(), 26915);

    const Ref<ISpatialReference> named = CreateSpatialReferenceFromPrjText(
        "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],PRIMEM[\"Greenwich\",0],"
        "UNIT[\"degree\",0.0174532925199433],AUTHORITY[\"EPSG\",\"4326\"]]");
    EXPECT_EQ(named->AuthorityName(), "EPSG");
    EXPECT_EQ(named->FactoryCode(), 4326);
}

TEST(SpatialReference, ACustomProjectionHasNoCode) {
    const Ref<ISpatialReference> custom = CreateSpatialReferenceFromPrjText(
        "PROJCS[\"Site_Grid\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,"
        "298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
        "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",1234.5],PARAMETER[\"False_Northing\",678.9],"
        "PARAMETER[\"Central_Meridian\",-93.37],PARAMETER[\"Scale_Factor\",1.0],PARAMETER[\"Latitude_Of_Origin\",44.1],"
        "UNIT[\"Meter\",1.0]]");
    EXPECT_EQ(custom->Name(), "Site_Grid");
    EXPECT_EQ(custom->AuthorityName(), "");
    EXPECT_EQ(custom->FactoryCode(), 0);
    EXPECT_FALSE(custom->IsUndefined());
}

TEST(SpatialReference, TextsWithoutACoordinateSystemRaise) {
    for (const char* text : {"", "not a projection", "+proj=utm +zone=15", "EPSG:4326", "PROJCS[\"broken\""}) {
        EXPECT_EQ(ErrorNumberOf([&] { CreateSpatialReferenceFromPrjText(text); }), kSpatialReferenceError) << text;
    }
}

TEST(SpatialReference, FromProjectionFile) {
    ScratchFolder folder;
    const Ref<ISpatialReference> reference = CreateSpatialReferenceFromPrjFile(folder.Write("26915.prj", kEsriUtm15));
    EXPECT_EQ(reference->FactoryCode(), 26915);

    const Text cases[] = {folder.Path("missing.prj"), folder.Path(), folder.Write("empty.prj", ""),
                          folder.Write("large.prj", Text(2 << 20, ' '))};
    for (const Text& path : cases) {
        EXPECT_EQ(ErrorNumberOf([&] { CreateSpatialReferenceFromPrjFile(path); }), kSpatialReferenceError) << path;
    }
}

TEST(SpatialReference, Undefined) {
    const Ref<ISpatialReference> undefined = CreateUndefinedSpatialReference();
    EXPECT_TRUE(undefined->IsUndefined());
    EXPECT_EQ(undefined->Name(), "Unknown");
    EXPECT_EQ(undefined->AuthorityName(), "");
    EXPECT_EQ(undefined->FactoryCode(), 0);
}

}  // namespace
}  // namespace tesl
