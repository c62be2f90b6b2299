#include <gtest/gtest.h>

#include <algorithm>

#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJDataLines = QJSurveyFixture;

constexpr const char* kBadLine = "BAD";

// A line that cannot be a point, in the middle of each kind of feature's data, with a comment
// and a blank line in its block: it costs that line alone, its messages carry its own line,
// and the lines after it in the block are read. An area keeps the exterior points after it,
// and so the hole and island inside them.
TEST_F(QJDataLines, ALineThatCannotBeAPointCostsThatLineAlone) {
    struct BadLine {
        const char* name;
        Text line;
        std::vector<Text> messages;
    };
    const BadLine badLines[] = {
        {"too few values", "99,0,30", {"Coordinate has less than the minimum # of attributes :99,0,30"}},
        {"northing", "99,x,30,1", {"Non-Numeric Northing Value in Coordinate:99,x,30,1"}},
        {"easting", "99,0,abc,1", {"Non-Numeric Easting Value in Coordinate:99,0,abc,1"}},
        {"elevation", "99 0 30 zz", {"Non-Numeric Elevation Value in Coordinate:99 0 30 zz"}},
        {"beyond a double", "99,0,1e309,1", {"Invalid Numeric Value : 1e309", "Non-Numeric Value in Coordinate"}},
        {"the no-value marker", "99,0,0.0001,1", {"Non-Numeric Value in Coordinate"}},
    };
    struct Feature {
        const char* name;
        std::vector<Text> lines;
        std::vector<Text> features;
    };
    const std::vector<Text> dataLines = {"1,0,10,1", "; from the bank", kBadLine, "", "4,0,40,1", "5,0,50,1"};
    const auto declared = [&](const Text& declaration) {
        std::vector<Text> lines = {"#H02 5/3/2005", declaration};
        lines.insert(lines.end(), dataLines.begin(), dataLines.end());
        return lines;
    };
    const Feature features[] = {
        {"cross section", declared("#X01 0 0 100 0 0+00 A"), {"X A: 1 4 5"}},
        {"profile", declared("#P01 0 0 0 P"), {"P P: 1 4 5"}},
        {"misc shots", declared("#M01 SHOTS"), {"M: 1 4 5"}},
        {"area ring",
         {"#H17 +-0.02", "#A01 POND", "1,0,0,1", "; from the bank", kBadLine, "", "2,0,10,1", "3,10,10,1", "4,10,0,1",
          "#A02", "5,2,2,1", "6,2,8,1", "7,8,8,1", "8,8,2,1", "#A03", "9,4,4,1", "10,4,6,1", "11,6,6,1"},
         {"A POND: 1 2 3 4 (5 6 7 8 (9 10 11))"}},
    };
    for (const Feature& feature : features) {
        for (const BadLine& bad : badLines) {
            SCOPED_TRACE(std::string(feature.name) + ", " + bad.name);
            std::vector<Text> lines = feature.lines;
            const auto at = std::find(lines.begin(), lines.end(), kBadLine);
            *at = bad.line;
            const Long badLineNumber = static_cast<Long>(at - lines.begin()) + 1;
            auto survey = Open(tables.Write("bad-line.qj", JoinedLines(lines)));
            std::vector<Finding> expected;
            for (const Text& message : bad.messages) expected.push_back({badLineNumber, 1, message});
            EXPECT_EQ(DrainFindings(survey->Errors()), expected);
            EXPECT_EQ(FeatureTexts(*survey), feature.features);
        }
    }
}

// A line led by tabs (blanks may stand beside them) is data even when a record code follows: it
// gives no point, it is reported at its line naming the code, and the lines around it read as
// data lines do; what the record would have done is not done. A "#" before no letter leaves a
// data line that reads as today, and blanks alone before a record leave a record.
TEST_F(QJDataLines, ARecordCodeAfterATabGivesNoPoint) {
    struct Case {
        const char* name;
        Text line;
        Text message;  // empty: no message
        std::vector<Text> features;
    };
    const std::vector<Text> reported = {"X A: 1 2 4 5"};
    const auto message = [](const char* code, const char* line) {
        return "Record code " + Text(code) + " after a tab, a record must start its line, line not read : " + line;
    };
    const Case cases[] = {
        {"#X01 after a tab", "\t#X01 0 0 100 0 1+00 B", message("#X01", "#X01 0 0 100 0 1+00 B"), reported},
        {"#P01 after a tab", "\t#P01 0 0 0 P", message("#P01", "#P01 0 0 0 P"), reported},
        {"#M01 after two tabs", "\t\t#M01 SHOTS", message("#M01", "#M01 SHOTS"), reported},
        {"#H05 with a tab inside", "\t#H05\tJ-12", message("#H05", "#H05 J-12"), reported},
        {"#V01 after a tab and blanks", "\t  #V01 BM 1", message("#V01", "#V01 BM 1"), reported},
        {"#B00 after blanks and a tab", "  \t#B00 AMT.bl", message("#B00", "#B00 AMT.bl"), reported},
        {"#x01 in lower case", "\t#x01 0 0 100 0 1+00 B", message("#x01", "#x01 0 0 100 0 1+00 B"), reported},
        {"#H1 whose code holds a blank", "\t#H1 ABC", message("#H1", "#H1 ABC"), reported},
        {"#X alone", "\t#X", message("#X", "#X"), reported},
        {"#Z01, a tag no procedure handles", "\t#Z01 9,0,30,1", message("#Z01", "#Z01 9,0,30,1"), reported},
        // Its id keeps the tab, read as a blank.
        {"a # before a digit", "\t#3,0,30,1", "", {"X A: 1 2  #3 4 5"}},
        {"blanks alone before #X01", "   #X01 0 0 100 0 1+00 B", "", {"X A: 1 2", "X B: 4 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto survey = Open(tables.Write("tab.qj", JoinedLines({
                                                      "#H02 5/3/2005",          // 1
                                                      "#X01 0 0 100 0 0+00 A",  // 2
                                                      "1,0,10,1",               // 3
                                                      "2,0,20,1",               // 4
                                                      c.line,                   // 5
                                                      "4,0,40,1",               // 6
                                                      "5,0,50,1",               // 7
                                                  })));
        std::vector<Finding> expected;
        if (!c.message.empty()) expected.push_back({5, 1, c.message});
        EXPECT_EQ(DrainFindings(survey->Errors()), expected);
        EXPECT_EQ(FeatureTexts(*survey), c.features);
    }
}

// The bound on a data line's values: a magnitude just below 1e10 is read as written; 1e10 itself,
// in any of the three values and either sign, costs its line, named as the line writes it. The
// numeric test comes first, so a line that holds a text too is reported for the text.
TEST_F(QJDataLines, AValueFromTheBoundOnCostsItsLine) {
    auto survey = Open(tables.Write("bound.qj", JoinedLines({
                                                    "#M01 SHOTS",                                      // 1
                                                    "1,-9999999999.99,9999999999.99,-9999999999.99",  // 2
                                                    "2,10000000000,0,0",                               // 3
                                                    "3 0 -1E10 0",                                     // 4
                                                    "4,0,0, 1e10 ,GS",                                 // 5
                                                    "5,1e308,x,0",                                     // 6
                                                    "6,0,0,0",                                         // 7
                                                })));
    const std::vector<Finding> expected = {
        {3, 1, "Out of Range Northing Value 10000000000 in Coordinate:2,10000000000,0,0"},
        {4, 1, "Out of Range Easting Value -1E10 in Coordinate:3 0 -1E10 0"},
        {5, 1, "Out of Range Elevation Value 1e10 in Coordinate:4,0,0, 1e10 ,GS"},
        {6, 1, "Non-Numeric Easting Value in Coordinate:5,1e308,x,0"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    EXPECT_EQ(FeatureTexts(*survey), std::vector<Text>{"M: 1 6"});
    auto shots = survey->MiscShotPoints();
    const Ref<ISurveyPoint> first = shots->GetNext()->Point();
    EXPECT_EQ(first->Y(), -9999999999.99);
    EXPECT_EQ(first->X(), 9999999999.99);
    EXPECT_EQ(first->Z(), -9999999999.99);
}

// Whatever a data line's message, it carries that line's number: a point outside its ring, a
// point with no feature to go to, and a value out of range.
TEST_F(QJDataLines, EveryMessageAboutALineCarriesItsNumber) {
    auto survey = Open(tables.Write("numbers.qj", JoinedLines({
                                                      "1,0,0,1",                  // 1
                                                      "",                         // 2
                                                      "2,0,0,1",                  // 3
                                                      "#H17 +-0.02",              // 4
                                                      "#A01 POND",                // 5
                                                      "1,0,0,1",                  // 6
                                                      "2,0,10,1",                 // 7
                                                      "3,10,10,1",                // 8
                                                      "#A02",                     // 9
                                                      "4,2,2,1",                  // 10
                                                      "; far out",                // 11
                                                      "5,50,50,1",                // 12
                                                      "6,3,3,1",                  // 13
                                                      "#M01 SHOTS",               // 14
                                                      "7,0,0,1",                  // 15
                                                      "; out of range",           // 16
                                                      "8,0,0,1e308",              // 17
                                                      "9,0,0,abc",                // 18
                                                      "; the last line is blank", // 19
                                                      "",                         // 20
                                                  })));
    const std::vector<Finding> expected = {
        {1, 1, kNoFeatureForPoint},
        {3, 1, kNoFeatureForPoint},
        {12, 1, "Invalid Survey Area Geometry: The hole is not inside the external polygon: 5,50,50,1"},
        {17, 1, "Out of Range Elevation Value 1e308 in Coordinate:8,0,0,1e308"},
        {18, 1, "Non-Numeric Elevation Value in Coordinate:9,0,0,abc"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    EXPECT_EQ(survey->LineNumber(), 20);
    EXPECT_EQ(FeatureTexts(*survey), (std::vector<Text>{"M: 7", "A POND: 1 2 3"}));
}

}  // namespace
}  // namespace tesl
