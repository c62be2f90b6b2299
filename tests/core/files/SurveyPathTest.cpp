/*
 * Runs a table of paths through the split into folder and file name, and checks that joining the
 * two parts gives the path back.
 */
#include <tessaline/core/files/SurveyPath.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(SurveyPath, SplitsAtTheLastSeparatorAndJoinsBack) {
    struct Case {
        const char* path;
        const char* folder;
        const char* fileName;
    };
    const Case cases[] = {
        {"/data/levee/range12.qj", "/data/levee", "range12.qj"},
        {"levee/range12.qj", "levee", "range12.qj"},
        {"range12.qj", "", "range12.qj"},
        {"/range12.qj", "/", "range12.qj"},
        {"/data/levee/", "/data/levee", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SurveyFolderOf(c.path), c.folder);
        EXPECT_EQ(SurveyFileNameOf(c.path), c.fileName);
        // A path ending in its separator splits to an empty file name, so "/data/levee/" is left
        // out of the joining check.
        if (*c.fileName != '\0') {
            EXPECT_EQ(JoinSurveyPath(SurveyFolderOf(c.path), SurveyFileNameOf(c.path)), c.path);
        }
    }
    EXPECT_EQ(JoinSurveyPath("/data/", "x.bl"), "/data/x.bl");
}

}  // namespace
}  // namespace tesl
