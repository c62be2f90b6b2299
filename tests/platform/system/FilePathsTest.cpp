/*
 * Pins two helpers that work on path text: JoinPath, and IsPlainFileName, which accepts a name
 * only if it cannot lead out of its folder.
 */
#include <tessaline/platform/system/FilePaths.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(FilePaths, JoinPutsOneSeparatorBetweenFolderAndName) {
    EXPECT_EQ(JoinPath("/data/levee", "A.qj"), "/data/levee/A.qj");
    EXPECT_EQ(JoinPath("/data/levee/", "A.qj"), "/data/levee/A.qj");
    EXPECT_EQ(JoinPath("/", "A.qj"), "/A.qj");
    // An empty folder adds no separator, since "/A.qj" would name a file in the root folder.
    EXPECT_EQ(JoinPath("", "A.qj"), "A.qj");
}

TEST(FilePaths, APlainNameStaysInItsFolder) {
    struct Case {
        std::string_view name;
        bool plain;
    };
    // The explicit length 8 keeps the NUL and what follows it; a plain literal would end at
    // "base".
    const Case cases[] = {
        {"BASE.BL", true},         {"base line.bl", true},  {"..bl", true},          {"a..b", true},
        {".hidden.bl", true},      {"", false},             {".", false},            {"..", false},
        {"../base.bl", false},     {"sub/base.bl", false},  {"sub\\base.bl", false}, {"..\\base.bl", false},
        {"/data/base.bl", false},  {"\\base.bl", false},    {"C:base.bl", false},    {"c:\\base.bl", false},
        {std::string_view("base\0.bl", 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(IsPlainFileName(c.name), c.plain);
    }
}

}  // namespace
}  // namespace tesl
