/*
 * Builds small survey files from fixed-column lines, reads them through TXB830Survey, and compares
 * the listed sections and the drained findings with what each case expects. The first test
 * composes its files from the line builders below. The second takes sample.830, reads it once
 * untouched as the reference, then damages one closing line in a fresh copy for each case. Both
 * pin the same rule: a block whose closing line is lost ends at the next section's A01 record,
 * keeps its points, and yields one finding there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/readers/FileLines.h"
#include "tests/readers/txb830/ListedSections.h"
#include "tests/readers/txb830/PlacedLine.h"
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

// What a block that meets the A01 record of another section before its closing line is told,
// at that record's line.
Text Unclosed(const Text& next, const Text& section) {
    // The section that interrupts comes first and the one left open second, so Unclosed("XS0002",
    // "XS0001") reports XS0001 as not closed. The tests compare the whole text, so any change of
    // wording in the reader has to be made here too.
    return "Section block not closed: the A01 record of section \"" + next +
           "\" comes before the line holding 9999999 that closes section \"" + section + "\".";
}

const Text kFileEndsInBlock = "Section block not read: the file ends before the line holding 9999999 that closes it.";

// An A01 record of the section, its line from (0, 0) to (10, 0), told apart by its alternate name.
Text SectionRecord(const Text& section, const Text& altName) {
    return Placed({{1, section}, {9, "A01"}, {36, "0900000.0"}, {50, "1250.00"}, {64, altName}, {89, "0.00"},
                   {101, "0.00"}, {112, "10.00"}, {125, "0.00"}});
}

// A data line of four points at offsets 1 to 4 along the section line, without the end marker.
Text PointsLine(const Text& section) {
    // This line carries no 9999999, so a block built from it stays open until an EndLine follows.
    // Tests leave that line out to get an unclosed block.
    Text line = Placed({{1, section}, {9, "D01"}});
    for (std::size_t k = 0; k < 4; ++k) {
        const Text offset = std::to_string(k + 1) + ".00";
        // The line built so far goes back in at column 1 and the new fields are placed to its
        // right. Each point uses two column groups, one stepping by 17 and one by 24: for k = 1
        // the offset "2.00" stands at columns 33 and 113.
        line = Placed({{1, line}, {16 + 17 * k, offset}, {23 + 17 * k, "4.50"}, {27 + 17 * k, "GR"},
                       {89 + 24 * k, offset}, {101 + 24 * k, "1.00"}});
    }
    return line;
}

// The line that closes a section's block.
Text EndLine(const Text& section) { return Placed({{1, section}, {9, "D05"}, {13, "9999999"}}); }

// The outcome of OpenSurvey is not checked here; callers judge the read by the listed sections and
// by draining Errors().
Ref<TXB830Survey> ReadSurvey(const Text& path) {
    auto survey = TXB830Survey::Create();
    survey->OpenSurvey(path);
    return survey;
}

// The second argument is a count, not a last id: Ids(4, 4) gives 4, 5, 6, 7. A count of 0 gives an
// empty list.
std::vector<Long> Ids(Long first, Long count) {
    std::vector<Long> ids;
    for (Long id = first; id < first + count; ++id) ids.push_back(id);
    return ids;
}

using TXB830UnclosedBlockTest = SurveyFileTest;

TEST_F(TXB830UnclosedBlockTest, AnotherSectionsA01RecordEndsABlockWhoseClosingLineIsMissing) {
    struct Case {
        const char* name;
        std::vector<Text> lines;
        std::vector<ListedSection> sections;
        std::vector<Finding> findings;
    };
    const Case cases[] = {
        {"closing line missing before the next section",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), SectionRecord("XS0002", "LF-2"), PointsLine("XS0002"),
          EndLine("XS0002")},
         {{"LF-1", Ids(0, 4)}, {"LF-2", Ids(4, 4)}},
         {{3, 1, Unclosed("XS0002", "XS0001")}}},
        {"two closing lines missing in a row",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), SectionRecord("XS0002", "LF-2"), PointsLine("XS0002"),
          SectionRecord("XS0003", "LF-3"), PointsLine("XS0003"), EndLine("XS0003")},
         {{"LF-1", Ids(0, 4)}, {"LF-2", Ids(4, 4)}, {"LF-3", Ids(8, 4)}},
         {{3, 1, Unclosed("XS0002", "XS0001")}, {5, 1, Unclosed("XS0003", "XS0002")}}},
        {"a second A01 record of the same section reads in its block",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), SectionRecord("XS0001", "LF-1B"), PointsLine("XS0001"),
          EndLine("XS0001")},
         {{"LF-1B", Ids(0, 8)}},
         {}},
        {"the same section with its id shifted by a blank",
         {SectionRecord("XS01", "LF-1"), PointsLine("XS01"), SectionRecord(" XS01", "LF-1B"), PointsLine("XS01"),
          EndLine("XS01")},
         {{"LF-1B", Ids(0, 8)}},
         {}},
        {"lines of another section before the block's first A01 record",
         {"XS0000  A02", SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), EndLine("XS0001")},
         {{"LF-1", Ids(0, 4)}},
         {}},
        {"A01 outside columns 9 to 11, or in lower case, is no A01 record",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), "XS0002   A01", "XS0002  a01", PointsLine("XS0001"),
          EndLine("XS0001")},
         {{"LF-1", Ids(0, 8)}},
         {}},
        {"the file ends inside the next section's block",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), SectionRecord("XS0002", "LF-2"), PointsLine("XS0002")},
         {{"LF-1", Ids(0, 4)}},
         {{3, 1, Unclosed("XS0002", "XS0001")}, {3, 1, kFileEndsInBlock}}},
        {"the next section's A01 record begins as a header record does",
         {SectionRecord("XS0001", "LF-1"), PointsLine("XS0001"), SectionRecord("T04002", "LF-2"), PointsLine("T04002"),
          EndLine("T04002")},
         {{"LF-1", Ids(0, 4)}, {"LF-2", Ids(4, 4)}},
         {{3, 1, Unclosed("T04002", "XS0001")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text file;
        for (const Text& line : c.lines) file += line + "\r\n";
        // The survey is kept in a variable because one read has to supply both the sections and
        // the findings compared below.
        auto survey = ReadSurvey(tables.Write("unclosed.830", file));
        EXPECT_EQ(Listed(survey), c.sections);
        // Cases with an empty findings list matter as much as the others: they require that the
        // reader reports nothing at all.
        EXPECT_EQ(DrainFindings(survey->Errors()), c.findings);
    }
}

// The sections with every id from the given one on moved up by the given count.
std::vector<ListedSection> IdsMoved(std::vector<ListedSection> sections, Long from, Long by) {
    for (ListedSection& section : sections) {
        // The condition is evaluated before the addition, so each id is tested at its old value.
        // With from 33 and by 3, id 32 stays and 33 becomes 36.
        for (Long& id : section.ids) id += id >= from ? by : 0;
    }
    return sections;
}

TEST_F(TXB830UnclosedBlockTest, TheExamplesSectionsKeepTheirPointsWhenAClosingLineIsLost) {
    const std::vector<ListedSection> whole = Listed(ReadSurvey(ExampleFile("sample.830")));
    // The expected lists of the cases derive from this undamaged read, so the test stops here if
    // the sample does not give six sections.
    ASSERT_EQ(whole.size(), 6u);
    struct Case {
        const char* name;
        // Lines counted from 0.
        std::function<void(std::vector<Text>&)> edit;
        // The line whose own blank values the edit leaves reported there (0 for none).
        Long editedLine;
        std::vector<ListedSection> sections;
        Finding finding;
    };
    const Case cases[] = {
        {"the first section's closing line deleted", [](std::vector<Text>& lines) { lines.erase(lines.begin() + 13); },
         0, whole, {14, 1, Unclosed("XS0002", "XS0001")}},
        // The three blanked slots after the last point take their ids, as any slot whose offset
        // does not read does.
        {"the end marker blanked on the second section's last data line",
         [](std::vector<Text>& lines) { lines[20].replace(lines[20].find("9999999"), 7, 7, ' '); }, 21,
         IdsMoved(whole, 33, 3), {22, 1, Unclosed("XS0003", "XS0002")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Text> lines = FileLines(ExampleFile("sample.830"));
        ASSERT_EQ(lines.size(), 48u);
        c.edit(lines);
        Text file;
        for (const Text& line : lines) file += line + "\r\n";
        auto survey = ReadSurvey(tables.Write("sample.830", file));
        EXPECT_EQ(Listed(survey), c.sections);
        std::vector<Finding> elsewhere;
        for (const Finding& finding : DrainFindings(survey->Errors())) {
            // Findings count lines from 1, so an editedLine of 0 filters out nothing.
            if (finding.line != c.editedLine) elsewhere.push_back(finding);
        }
        // Comparing whole vectors also fails on an extra finding on another line, not just on a
        // missing one.
        EXPECT_EQ(elsewhere, std::vector<Finding>{c.finding});
    }
}

}  // namespace
}  // namespace tesl
