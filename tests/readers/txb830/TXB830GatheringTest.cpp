#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

// A line of blanks with each text placed from its column (counting from 1), ending in CR LF.
Text Line(std::initializer_list<std::pair<std::size_t, Text>> fields) {
    Text line;
    for (const auto& [column, text] : fields) {
        if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
        line.replace(column - 1, text.size(), text);
    }
    return line + "\r\n";
}

// The vertical datum that the following sections give their benchmarks.
Text Datum(const Text& datum) {
    return Line(
        {{1, "T02 JOB NUMBER"}, {20, "2004-117"}, {42, "UNITS"}, {50, "FEET"}, {57, "VERT DATUM"}, {75, datum}});
}

// A section block without points, naming a benchmark and a gage reading.
Text Section(const Text& benchmark, const Text& elevation, const Text& gage = "RCL01", const Text& water = "2.40") {
    return Line({{1, "XS0001"}, {9, "A02"}, {13, "TBM:"}, {18, benchmark}, {45, "ELEV"}, {54, elevation}, {71, gage},
                 {86, water}, {101, "03/15/2004"}, {120, "0900"}}) +
           "XS0001  D09 9999999\r\n";
}

std::vector<Text> Datums(const Ref<IVerticalControlIterator>& benchmarks) {
    std::vector<Text> datums;
    while (auto benchmark = benchmarks->GetNext()) datums.push_back(benchmark->VerticalDatum());
    return datums;
}

class TXB830GatheringTest : public SurveyFileTest {
protected:
    Ref<TXB830Survey> Open(const Text& content) {
        auto survey = TXB830Survey::Create();
        survey->OpenSurvey(tables.Write("gathering.830", content));
        return survey;
    }
};

// The datum takes part in the comparison, though name and elevation are the same.
TEST_F(TXB830GatheringTest, OneBenchmarkUnderEachDatumIsListedOnce) {
    auto survey = Open(Datum("NAVD88") + Section("BM 7", "10.000") + Datum("NGVD29") + Section("BM 7", "10.000") +
                       Section("BM 7", "10.000") + Datum("NAVD88") + Section("BM 7", "10.000"));
    ASSERT_TRUE(survey->Errors()->IsEmpty());
    EXPECT_EQ(Datums(survey->VerticalControls()), (std::vector<Text>{"NAVD88", "NGVD29"}));
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{11, 0, "Duplicate Benchmark"}, {11, 0, "Duplicate Benchmark"}}));
}

TEST_F(TXB830GatheringTest, NegativeZeroAndZeroAreOneElevation) {
    auto survey = Open(Section("BM 7", "-0.000", "RCL01", "-0.00") + Section("BM 7", "0.000", "RCL01", "0.00"));
    EXPECT_EQ(survey->VerticalControls()->Size(), 1);
    EXPECT_EQ(survey->Gages()->Size(), 1);
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{4, 0, "Duplicate Benchmark"}, {4, 0, "Duplicate Gage"}}));
}

// Each call lists the same items and queues its warnings again, at the line the reader holds
// at that call.
TEST_F(TXB830GatheringTest, EveryCallWarnsAtTheLineTheReaderHoldsThen) {
    auto survey = Open(Section("BM 7", "10.000") + Section("BM 7", "10.000") + Section("BM 8", "10.000", "RCL02"));
    const auto first = survey->VerticalControls();
    const auto gages = survey->Gages();
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{6, 0, "Duplicate Benchmark"}, {6, 0, "Duplicate Gage"}}));

    survey->put_LineNumber(40);
    const auto second = survey->VerticalControls();
    EXPECT_EQ(DrainFindings(survey->Errors()), (std::vector<Finding>{{40, 0, "Duplicate Benchmark"}}));
    survey->put_LineNumber(41);
    EXPECT_EQ(survey->Gages()->Size(), 2);
    EXPECT_EQ(DrainFindings(survey->Errors()), (std::vector<Finding>{{41, 0, "Duplicate Gage"}}));

    ASSERT_EQ(first->Size(), 2);
    ASSERT_EQ(second->Size(), 2);
    for (Long k = 1; k <= 2; ++k) EXPECT_TRUE(first->GetItem(k).Is(second->GetItem(k)));
    EXPECT_EQ(gages->Size(), 2);
}

}  // namespace
}  // namespace tesl
