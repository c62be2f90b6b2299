#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/txb830/ListedSections.h"
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

// A field of the example survey: its line and its columns.
struct Field {
    const char* name;
    Long line;
    std::size_t column;
    std::size_t width;
};

// Line 8 is the first section's A01 record, line 10 its first data line.
constexpr Field kSecondEasting{"second point's easting", 10, 105, 12};
constexpr Field kSecondNorthing{"second point's northing", 10, 117, 12};
constexpr Field kSecondElevation{"second point's elevation", 10, 37, 7};
constexpr Field kStartEasting{"section line's start easting", 8, 81, 12};
constexpr Field kStartNorthing{"section line's start northing", 8, 93, 12};

// The value as it stands in its field: right-aligned, as the crews write numbers.
Text InField(const Field& field, const Text& value) { return Text(field.width - value.size(), ' ') + value; }

// The example survey, written to the folder with one field replaced by the value.
Text SampleWith(const ScratchFolder& folder, const Field& field, const Text& value) {
    std::ifstream in(ExampleFile("sample.830"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Text text = bytes.str();
    std::size_t start = 0;
    for (Long line = 1; line < field.line; ++line) start = text.find("\r\n", start) + 2;
    text.replace(start + field.column - 1, field.width, InField(field, value));
    return folder.Write("sample.830", text);
}

Ref<TXB830Survey> OpenAt(const Text& path) {
    auto survey = TXB830Survey::Create();
    survey->OpenSurvey(path);
    return survey;
}

std::vector<Text> BenchmarksAndGages(const Ref<TXB830Survey>& survey) {
    std::vector<Text> names;
    auto benchmarks = survey->VerticalControls();
    while (auto benchmark = benchmarks->GetNext()) names.push_back(benchmark->Name());
    auto gages = survey->Gages();
    while (auto gage = gages->GetNext()) names.push_back(gage->Name());
    return names;
}

class TXB830FailingValuesTest : public SurveyFileTest {
protected:
    void SetUp() override {
        SurveyFileTest::SetUp();
        auto sample = OpenAt(ExampleFile("sample.830"));
        ASSERT_TRUE(sample->Errors()->IsEmpty());
        whole = Listed(sample);
        ASSERT_EQ(whole.size(), 6u);
        ASSERT_EQ(whole[0].ids.front(), 0);
        wholeBenchmarksAndGages = BenchmarksAndGages(sample);
    }

    // The example's sections without the point of the given id.
    std::vector<ListedSection> WholeWithout(Long id) const {
        std::vector<ListedSection> sections = whole;
        for (ListedSection& section : sections) std::erase(section.ids, id);
        return sections;
    }

    ScratchFolder folder;
    std::vector<ListedSection> whole;
    std::vector<Text> wholeBenchmarksAndGages;
};

TEST_F(TXB830FailingValuesTest, AValueThatDoesNotParseLeavesItsPointOutAndIdsRunOn) {
    for (const Field& field : {kSecondEasting, kSecondNorthing, kSecondElevation}) {
        for (const Text value : {"abcd", "1e309", "nan"}) {
            SCOPED_TRACE(Text(field.name) + " " + value);
            auto survey = OpenAt(SampleWith(folder, field, value));
            const std::vector<Finding> expected = {{10, 1, "Invalid Numeric Value : " + InField(field, value)}};
            EXPECT_EQ(DrainFindings(survey->Errors()), expected);
            // The point's id is used all the same: every other point keeps its own.
            EXPECT_EQ(Listed(survey), WholeWithout(1));
        }
    }
}

// A section line with an end that did not read (no number, or beyond the values' bound) would
// measure its points from the no-value marker: the section keeps its points, stationed by their
// offsets, without lateral offsets, as a line whose ends coincide; every data line says so.
TEST_F(TXB830FailingValuesTest, ASectionLineWithAnEndNotReadKeepsItsPointsWithoutLateralOffsets) {
    const Text undefinedLaterals =
        "Lateral offsets undefined: the section line's start and stop points coincide or did not read, or no A01 "
        "record comes before this line.";
    struct Case {
        Field field;
        Text value;
        Text finding;
    };
    const Case cases[] = {
        {kStartEasting, "abc", "Invalid Numeric Value :          abc"},
        {kStartNorthing, "-1e308", "Out of Range Start Y Value -1e308 in A01 record, column 93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.field.name) + " " + c.value);
        auto survey = OpenAt(SampleWith(folder, c.field, c.value));
        std::vector<Finding> expected = {{8, 1, c.finding}};
        for (Long line = 10; line <= 13; ++line) expected.push_back({line, 1, undefinedLaterals});
        EXPECT_EQ(DrainFindings(survey->Errors()), expected);
        // Every point keeps its id and its offset along the section.
        EXPECT_EQ(Listed(survey), whole);
        auto first = survey->CrossSections()->GetItem(0);
        // A line toward the no-value marker points nowhere.
        EXPECT_EQ(first->GridAzimuth(), UndefinedValue);
        auto points = first->Points();
        ASSERT_EQ(points->Size(), 16);
        while (auto point = points->GetNext()) {
            EXPECT_EQ(point->LateralOffset(), UndefinedValue) << point->Id();
            EXPECT_EQ(point->BaselineOffset(), point->Station()) << point->Id();
        }
        EXPECT_EQ(points->GetItem(1)->Station(), 20.13);
        EXPECT_EQ(BenchmarksAndGages(survey), wholeBenchmarksAndGages);
    }
}

}  // namespace
}  // namespace tesl
