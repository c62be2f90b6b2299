#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include "tests/datasource/DatasourceFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;

constexpr const char* kInvalidParameters =
    "  Invalid Coordinate System Parameters; Check values of Horizontal Datum, Zone, and Units attributes. For PRO "
    "and TXB830 files, check that the T01,T02, and T03 records are formatted correctly.";

class CoordinateSystemIdTest : public DatasourceFixture {
protected:
    void SetUp() override {
        DatasourceFixture::SetUp();
        CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    }
};

TEST_F(CoordinateSystemIdTest, TranslatesTheValuesThroughTheDomainsIntoAnId) {
    struct Case {
        const char* projection;
        const char* datum;
        const char* epoch;
        const char* units;
        Long id;
    };
    const Case cases[] = {
        {"1702", "NAD83", "1986", "US SURVEY FEET", 3452},
        {"la south", "NAD 83", "", "Feet", 3452},
        {"1702", "NAD83", "2011", "FT", 6479},
        {"UTM 15", "NAD83", "", "METERS", 26915},
        {"LATLONG", "WGS 84", "", "DEGREES", 4326},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Text(test.projection) + "/" + test.datum + "/" + test.epoch + "/" + test.units);
        EXPECT_EQ(GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units), test.id);
    }
    EXPECT_TRUE(Logged().empty());
}

// A value its domain lacks becomes an empty word, which matches no id.
TEST_F(CoordinateSystemIdTest, NoMatchingIdIsOneEntryUnderTheFileOpenedLast) {
    EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "1986", "YARDS"), 0);
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", kInvalidParameters}));
    EXPECT_TRUE(ThreadErrorLog()->Frame()->Visible());
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(CoordinateSystemIdTest, UnderAScopedNameTheEntriesNameThatFile) {
    tables.Write("DOMAINS.csv",
                 "DOMAIN,KEY,VALUE\r\nPROJECTION,1702,1702\r\nHORIZONTAL_DATUM,NAD83,NAD83\r\n"
                 "HORIZONTAL_EPOCH,1986,1986\r\n");
    registry.Rewrite(PathsRegistry(tables.Path()));
    {
        const ScopedLogFileName dataset("/svy/a.qj");
        EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "1986", "FT"), 0);
    }
    // The table lacks the UNITS domain: its entry comes first.
    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute UNITS has invalid value \"FT\"", kInvalidParameters}));
}

// Services whose file tests are the real ones, remembered.
class RememberedFileTests final : public Services {
public:
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    Boolean FileExists(const Text& path) override {
        asked.push_back(path);
        return FileSystem::FileExists(path);
    }

    std::vector<Text> asked;

protected:
    Ref<IErrorDialog> CreateErrorDialog() override { return ErrorDialog::Create(); }
};

class CoordinateSystemTest : public DatasourceFixture {
protected:
    Text PrjFolder() const { return tables.Path("coordsys"); }

    void SetUp() override {
        DatasourceFixture::SetUp();
        std::filesystem::create_directory(PrjFolder());
        registry.Rewrite(PathsRegistry(tables.Path()));
    }
};

TEST_F(CoordinateSystemTest, IdZeroIsUndefinedWithoutLookingForTheFolder) {
    registry.Rewrite("");
    const Ref<ISpatialReference> reference = GetCoordinateSystem(0);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->IsUndefined());
    // Looking for the folder would have warned of the missing setting.
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_EQ(CurrentThreadState().CoordSysPrjPath, "");
}

TEST_F(CoordinateSystemTest, TheProjectionFileOfTheIdComesBeforeItsCode) {
    // Another coordinate system's text, to tell the file from the code.
    ScratchFolder::WriteFile(PrjFolder() + "/26915.prj", ReadAllText(ExamplesFolder() + "/coordsys/4326.prj"));

    const Ref<ISpatialReference> fromFile = GetCoordinateSystem(26915);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->FactoryCode(), 4326);

    std::filesystem::remove(PrjFolder() + "/26915.prj");
    const Ref<ISpatialReference> byCode = GetCoordinateSystem(26915);
    ASSERT_TRUE(byCode);
    EXPECT_EQ(byCode->AuthorityName(), "EPSG");
    EXPECT_EQ(byCode->FactoryCode(), 26915);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(CoordinateSystemTest, AnEmptyFolderSettingGoesStraightToTheCode) {
    registry.Rewrite(PathsKeySection() + "PrjPath=REG_SZ:\r\n");
    const auto files = std::make_shared<RememberedFileTests>();
    InstallServices(files);

    const Ref<ISpatialReference> reference = GetCoordinateSystem(26915);

    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->FactoryCode(), 26915);
    for (const Text& path : files->asked) EXPECT_EQ(path.find("26915.prj"), Text::npos) << path;
}

TEST_F(CoordinateSystemTest, AFailureIsReportedInTheDialogAndGivesNoObject) {
    ScratchFolder::WriteFile(PrjFolder() + "/3452.prj", "not a coordinate system");
    for (const Long id : {3452, 999999}) {
        SCOPED_TRACE(id);
        FreshServices();
        EXPECT_FALSE(GetCoordinateSystem(id));
        ASSERT_EQ(DialogStacks().size(), 1u);
        EXPECT_TRUE(DialogStacks()[0].starts_with("\tGetCoordinateSystem SurveyUtilities \r\n\r\nError Number \r\n\t" +
                                                  std::to_string(kSpatialReferenceError) + "\r\n"))
            << DialogStacks()[0];
    }
}

}  // namespace
}  // namespace tesl
