/*
 * Checks the tests that decide by name whether a file is a survey, traverse or metadata file. The
 * first two look at the extension alone and need no file on disk. The metadata test also needs
 * both files to exist, the .xml file and the one whose name is left when .xml is taken off, so its
 * cases work in a temporary folder.
 */
#include <tessaline/core/files/SurveyFileTypes.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/errors/RecordingFixture.h"

namespace tesl {
namespace {

TEST(SurveyFileTypes, ExtensionsDecideByNameAloneIgnoringCase) {
    struct Case {
        const char* name;
        Boolean survey;
        Boolean traverse;
    };
    // Only the last extension counts, so range12.qj.bak is refused, and it must match whole: .83
    // is a traverse file, .830 is not. A name that is all extension, such as .qj, is accepted.
    const Case cases[] = {
        {"range12.qj", true, false},  {"RANGE12.QJ", true, false},  {"range12.qj.bak", false, false},
        {"line.Cl", true, false},     {"reach.830", true, false},   {"reach.PRO", true, false},
        {"trav.83", true, true},      {"trav.27", true, true},      {"base.BL", true, true},
        {"notes.txt", false, false},  {"qj", false, false},         {".qj", true, false},
        {"", false, false},           {"range12qj", false, false},  {"folder/x.bl", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidSurveyFile(c.name), c.survey);
        EXPECT_EQ(IsValidTraverseFile(c.name), c.traverse);
    }
}

class SurveyMetadataFileTest : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        // The test's name is part of the folder's, so the tests of this fixture do not see each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("tesl-metadata-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RecordingFixture::TearDown();
    }

    // Creates the file and returns its path. The stream is a temporary, closed at the end of its
    // statement, so the file is complete on return.
    Text Touch(const char* name) {
        const auto path = folder / name;
        std::ofstream(path) << "x";
        return path.string();
    }
    Text PathOf(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(SurveyMetadataFileTest, NeedsTheXmlFileAndTheFileItDescribes) {
    const Text metadata = Touch("range12.qj.xml");
    // The .xml file exists but range12.qj does not yet; creating it is all that changes the answer
    // below.
    EXPECT_FALSE(IsValidSurveyMetadataFile(metadata));

    Touch("range12.qj");
    EXPECT_TRUE(IsValidSurveyMetadataFile(metadata));
    EXPECT_FALSE(IsValidSurveyMetadataFile(PathOf("other.qj.xml")));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SurveyMetadataFileTest, ExtensionIgnoresCaseAndTheDescribedFileMayBeAnyType) {
    Touch("readme.txt");
    EXPECT_TRUE(IsValidSurveyMetadataFile(Touch("readme.txt.XML")));

    // With readme in place, the refusal can only be due to the extension .xmlx.
    Touch("readme");
    EXPECT_FALSE(IsValidSurveyMetadataFile(Touch("readme.xmlx")));
}

TEST_F(SurveyMetadataFileTest, ShortNamesAreOrdinaryFilesWithNoDialog) {
    // Each name is shorter than the four characters of ".xml", so cutting off an extension has to
    // cope with too little text. The answer is a plain false, with no error reported in the
    // dialog.
    for (const char* name : {"", "a", "xml", ".xm"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsValidSurveyMetadataFile(name));
    }
    EXPECT_TRUE(services->DialogTexts().empty());
}

}  // namespace
}  // namespace tesl
