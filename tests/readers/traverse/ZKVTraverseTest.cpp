#include <tessaline/readers/traverse/ZKVTraverse.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/FileLines.h"
#include "tests/readers/traverse/TraverseFiles.h"

namespace tesl {
namespace {

// The lines of three-points.27: its groups start on lines 26, 30 and 34, each closed by a line
// of dashes, and a blank line and a summary block follow them.
std::vector<Text> ThreePointLines() { return FileLines(TraverseFixture("three-points.27")); }

// The field of the given line (numbered from 1) replaced by the value, right-aligned.
void PutField(std::vector<Text>& lines, std::size_t line, std::size_t column, std::size_t width, const Text& value) {
    lines[line - 1].replace(column - 1, width, Text(width - value.size(), ' ') + value);
}

Ref<ZKVTraverse> OpenTraverseLines(const ScratchFolder& folder, const std::vector<Text>& lines) {
    Text text;
    for (const Text& line : lines) text += line + "\r\n";
    auto traverse = ZKVTraverse::Create();
    traverse->OpenTraverse(folder.Write("edited.83", text));
    return traverse;
}

// The report of the given line (numbered from 1) of the lines as text between point groups.
QueuedError NoteAt(const std::vector<Text>& lines, Long line) {
    return {line, "Unrecognized line between traverse point groups : " + Text(TrimBlanks(lines[line - 1]))};
}

// An edit that inserts the lines before the given line (numbered from 1).
std::function<void(std::vector<Text>&)> InsertBefore(std::size_t line, std::vector<Text> inserted) {
    return [=](std::vector<Text>& lines) {
        lines.insert(lines.begin() + (line - 1), inserted.begin(), inserted.end());
    };
}

std::vector<Long> TraversePointIds(const Ref<ZKVTraverse>& traverse) {
    std::vector<Long> ids;
    auto points = traverse->TraversePoints();
    while (auto point = points->GetNext()) ids.push_back(point->TraversePointId());
    return ids;
}

// The point ids and problems of a file edited, its third point's northing (line 35 before the
// edit) made unreadable, so that where its message lands shows how the edit's lines are counted.
std::pair<std::vector<Long>, std::vector<QueuedError>> ReadWithThirdNorthingUnread(
    const ScratchFolder& folder, const Text& file, const std::function<void(std::vector<Text>&)>& edit) {
    std::vector<Text> lines = FileLines(file);
    PutField(lines, 35, 100, 15, "abc");
    edit(lines);
    auto traverse = OpenTraverseLines(folder, lines);
    return {TraversePointIds(traverse), DrainErrors(traverse->Errors())};
}

struct HeaderCase {
    const char* file;
    const char* horizontalDatum;
    const char* projection;
    Date traverseDate;
    std::vector<QueuedError> errors;
};

TEST(ZKVTraverseHeader, DatumZoneAndDateByTheirRules) {
    const HeaderCase cases[] = {
        {"header-only.27", "NAD83", "1702", DateSerial(2021, 3, 15), {}},
        {"nad27.83", "NAD27", "1702", DateSerial(1998, 3, 15), {}},
        {"unrecognised.27",
         "",
         "",
         UndefinedDate,
         {{14, "Unrecognized horizontal datum : HORIZONTAL DATUM: NAD 27"},
          {16, "Unrecognized state plane zone : STATE PLANE ZONE: Louisiana South"}}},
        {"other-zone.27",
         "NAD83",
         "",
         DateSerial(2021, 3, 15),
         {{16, "Unrecognized state plane zone : STATE PLANE ZONE: TEXAS SOUTH CENTRAL (4204)"}}},
        // The file ends before the datum and zone lines: nothing to recognise, nothing reported.
        {"short-header.27", "", "", DateSerial(2021, 3, 15), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto traverse = OpenTraverseFixture(c.file);
        EXPECT_EQ(traverse->JobNumber(), "2021-044 BAYOU LAFOURCHE CONTROL");
        EXPECT_EQ(traverse->Title(), "BAYOU LAFOURCHE BASELINE CONTROL TRAVERSE");
        EXPECT_EQ(traverse->FieldBook(), "FB 2107 PAGES 12-19");
        EXPECT_EQ(traverse->HorizontalDatum(), c.horizontalDatum);
        EXPECT_EQ(traverse->Projection(), c.projection);
        EXPECT_EQ(traverse->TraverseDate(), c.traverseDate);
        EXPECT_EQ(DrainErrors(traverse->Errors()), c.errors);
        EXPECT_EQ(traverse->TraversePoints()->Size(), 0);
    }
}

TEST(ZKVTraverseHeader, FindingsCarryTheFileAndTheDefaultSeverity) {
    auto traverse = OpenTraverseFixture("other-zone.27");
    auto error = traverse->Errors()->Pop();
    EXPECT_EQ(error->Filename(), TraverseFixture("other-zone.27"));
    EXPECT_EQ(error->severity(), 1);
    EXPECT_TRUE(traverse->Errors()->IsEmpty());
}

TEST(ZKVTraversePoints, EveryGroupInFileOrderAndTheSummaryUnreported) {
    struct Case {
        const char* file;
        std::vector<Long> ids;
        std::vector<QueuedError> errors;
    };
    const std::vector<Text> pointHeaders = FileLines(TraverseFixture("point-headers.27"));
    const Case cases[] = {
        {"three-points.27", {1, 2, 3}, {}},  // the summary block after the groups is read silently
        // "(12) " starts no group: its lines stand between the first group and the next.
        {"point-headers.27", {12, 3}, {NoteAt(pointHeaders, 30), NoteAt(pointHeaders, 31), NoteAt(pointHeaders, 32)}},
        {"short-group.27",
         {1, 2},
         {{30, "Traverse point group cut short, the file ends after 2 of its 4 lines : (002)TRAV PT 2 IRON ROD"}}},
        {"levee-control.83", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto traverse = OpenTraverseFixture(c.file);
        EXPECT_EQ(TraversePointIds(traverse), c.ids);
        EXPECT_EQ(DrainErrors(traverse->Errors()), c.errors);
    }
}

TEST(ZKVTraversePoints, BlankAndDashedLinesBetweenGroupsAreSkippedAndCounted) {
    struct Case {
        const char* name;
        // Each file's groups start on lines 26, 30, 34 and so on, each closed by a line of dashes.
        Text file;
        std::function<void(std::vector<Text>&)> edit;
        std::vector<Long> ids;
        // Where the third point's unreadable northing is reported.
        Long northingLine;
    };
    const Text threePoints = TraverseFixture("three-points.27");
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text levee = TraverseFixture("levee-control.83");
    const Case cases[] = {
        {"no blank line", threePoints, [](std::vector<Text>&) {}, {1, 2, 3}, 35},
        {"an empty line after the first group", threePoints, InsertBefore(30, {""}), {1, 2, 3}, 36},
        {"lines of blanks, empty ones too", threePoints, InsertBefore(34, {"", "     ", ""}), {1, 2, 3}, 38},
        {"a blank line after each group",
         threePoints,
         [&](std::vector<Text>& lines) {
             InsertBefore(34, {" "})(lines);
             InsertBefore(30, {""})(lines);
         },
         {1, 2, 3},
         37},
        // The blank line is read as the group's fourth; its dashes stand where the next should start.
        {"a blank line before the first group's dashes", threePoints, InsertBefore(29, {""}), {1, 2, 3}, 36},
        {"blank lines before the first group's dashes", threePoints, InsertBefore(29, {"", " ", ""}), {1, 2, 3}, 38},
        {"a line of dashes alone between groups", threePoints, InsertBefore(30, {"  -----  "}), {1, 2, 3}, 36},
        {"dashes and blank lines mixed", threePoints, InsertBefore(30, {"", "---", " ", "-"}), {1, 2, 3}, 39},
        // A blank line after the second group's third line; and after the first group's.
        {"AMT2107.83, a blank line after line 32", example, InsertBefore(33, {""}), {1, 2, 3, 4, 5, 6}, 36},
        {"levee-control.83, a blank line after line 28", levee, InsertBefore(29, {""}), {1, 2, 3, 4, 5, 6, 7, 8}, 36},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [ids, errors] = ReadWithThirdNorthingUnread(folder, c.file, c.edit);
        EXPECT_EQ(ids, c.ids);
        const std::vector<QueuedError> expected = {{c.northingLine, "Invalid Numeric Value :             abc"}};
        EXPECT_EQ(errors, expected);
    }
}

// A slip of the pen between two groups costs its own line: it is reported there and the points
// go on. Text after the last group is the summary, unreported.
TEST(ZKVTraversePoints, TextBetweenGroupsIsReportedAtItsLineAndThePointsGoOn) {
    struct Case {
        const char* name;
        // Each file's groups start on lines 26, 30, 34 and so on, each closed by a line of dashes.
        Text file;
        std::function<void(std::vector<Text>&)> edit;
        std::vector<Long> ids;
        // The lines reported as text between groups, with the text each holds.
        std::vector<std::pair<Long, Text>> notes;
        // Where the third point's unreadable northing is reported.
        Long northingLine;
    };
    const Text threePoints = TraverseFixture("three-points.27");
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text note = "NOTE: ROD RESET BY CREW 2, SEE FIELD BOOK 388 PAGE 19";
    const Case cases[] = {
        {"a note after the first group", threePoints, InsertBefore(30, {note}), {1, 2, 3}, {{30, note}}, 36},
        {"a summary heading after a blank line", threePoints, InsertBefore(30, {"", "TRAVERSE SUMMARY"}), {1, 2, 3},
         {{31, "TRAVERSE SUMMARY"}}, 37},
        {"a line of equals signs", threePoints, InsertBefore(30, {"======"}), {1, 2, 3}, {{30, "======"}}, 36},
        {"dashes with a word", threePoints, InsertBefore(30, {" --- END --- "}), {1, 2, 3}, {{30, "--- END ---"}}, 36},
        {"text after a blank fourth line and dashes",
         threePoints,
         InsertBefore(29, {"", "---", "TRAVERSE SUMMARY"}),
         {1, 2, 3},
         {{31, "TRAVERSE SUMMARY"}},
         38},
        {"notes with a blank line between them, before the third group",
         threePoints,
         InsertBefore(34, {"NOTE A", "", "NOTE B"}),
         {1, 2, 3},
         {{34, "NOTE A"}, {36, "NOTE B"}},
         38},
        // Only a group after it makes a line a note: before the summary it is the summary's.
        {"a note after the last group", threePoints, InsertBefore(38, {note}), {1, 2, 3}, {}, 35},
        {"AMT2107.83, a note after line 33", example, InsertBefore(34, {note}), {1, 2, 3, 4, 5, 6}, {{34, note}}, 36},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [ids, errors] = ReadWithThirdNorthingUnread(folder, c.file, c.edit);
        EXPECT_EQ(ids, c.ids);
        std::vector<QueuedError> expected;
        for (const auto& [line, text] : c.notes) {
            expected.push_back({line, "Unrecognized line between traverse point groups : " + text});
        }
        expected.push_back({c.northingLine, "Invalid Numeric Value :             abc"});
        EXPECT_EQ(errors, expected);
    }
}

// An edit that removes the given line (numbered from 1).
std::function<void(std::vector<Text>&)> DeleteLine(std::size_t line) {
    return [=](std::vector<Text>& lines) { lines.erase(lines.begin() + (line - 1)); };
}

// An edit that puts the text in front of the given line (numbered from 1).
std::function<void(std::vector<Text>&)> PrefixLine(std::size_t line, Text prefix) {
    return [=](std::vector<Text>& lines) { lines[line - 1].insert(0, prefix); };
}

// A file edited, and the point ids and problems it then gives.
struct EditedTraverse {
    const char* name;
    Text file;
    std::function<void(std::vector<Text>&)> edit;
    std::vector<Long> ids;
    std::vector<QueuedError> errors;
    // Each point's northing, UndefinedValue for a point whose station line never came; not
    // looked at when empty.
    std::vector<Double> northings = {};
};

void ExpectEditedTraverses(const std::vector<EditedTraverse>& cases) {
    ScratchFolder folder;
    for (const EditedTraverse& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Text> lines = FileLines(c.file);
        c.edit(lines);
        auto traverse = OpenTraverseLines(folder, lines);
        EXPECT_EQ(TraversePointIds(traverse), c.ids);
        EXPECT_EQ(DrainErrors(traverse->Errors()), c.errors);
        if (c.northings.empty()) continue;
        std::vector<Double> northings;
        auto points = traverse->TraversePoints();
        while (auto point = points->GetNext()) northings.push_back(point->Northing());
        EXPECT_EQ(northings, c.northings);
    }
}

// A group's fourth line closes it: blank or dashes. A point header there means the separator
// is missing, and the header still starts its group; any other text there is reported, so a
// line typed inside a group, which shifts the group's lines down, never costs a line unseen.
TEST(ZKVTraversePoints, AGroupsFourthLineIsItsSeparatorAndAnythingElseThereIsReported) {
    // three-points.27: groups on lines 26, 30 and 34, each closed by dashes (29, 33, 37), then a
    // blank line and the summary from line 39. AMT2107.83: groups on lines 26, 30, ... 46.
    const Text threePoints = TraverseFixture("three-points.27");
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text missing = "Separator line missing before traverse point group : ";
    const Text unrecognized = "Unrecognized traverse point group separator, line not read : ";
    const std::vector<Text> exampleLines = FileLines(example);
    const std::vector<Text> threePointLines = FileLines(threePoints);
    // A note read as a group's third line: its fields are no numbers, and the third line it
    // pushed down is reported in the separator's place.
    const auto noteInGroup = [&](Long line, const Text& third) {
        return std::vector<QueuedError>{{line, ": No value specified for angular attribute."},
                                        {line, ": No value specified for numeric attribute."},
                                        {line, "Invalid Numeric Value : "},
                                        {line, ": No value specified for angular attribute."},
                                        {line, ": No value specified for angular attribute."},
                                        {line + 1, unrecognized + Text(TrimBlanks(third))}};
    };
    ExpectEditedTraverses({
        {"no dashes after the first group", threePoints, DeleteLine(29), {1, 2, 3},
         {{29, missing + "(002)TRAV PT 2 IRON ROD"}}},
        {"no dashes after the second group", threePoints, DeleteLine(33), {1, 2, 3},
         {{33, missing + "(003)TRAV PT 3 PK NAIL"}}},
        {"no dashes anywhere", threePoints,
         [](std::vector<Text>& lines) {
             DeleteLine(37)(lines);
             DeleteLine(33)(lines);
             DeleteLine(29)(lines);
         },
         {1, 2, 3},
         {{29, missing + "(002)TRAV PT 2 IRON ROD"}, {32, missing + "(003)TRAV PT 3 PK NAIL"}}},
        {"AMT2107.83, no dashes before the last group", example, DeleteLine(45), {1, 2, 3, 4, 5, 6},
         {{45, missing + "(006)AMT 15 BRASS DISK"}}},
        {"the summary straight after the last group's third line", threePoints,
         [](std::vector<Text>& lines) {
             DeleteLine(38)(lines);
             DeleteLine(37)(lines);
         },
         {1, 2, 3},
         {{37, unrecognized + "TRAVERSE SUMMARY"}}},
        {"a note typed inside the second group", threePoints, InsertBefore(32, {"NOTE IN GROUP"}), {1, 2, 3},
         noteInGroup(32, threePointLines[31])},
        {"AMT2107.83, a note typed after line 35", example, InsertBefore(36, {"NOTE IN GROUP"}),
         {1, 2, 3, 4, 5, 6}, noteInGroup(36, exampleLines[35])},
        {"a group header out of its columns where the dashes should be", threePoints,
         [](std::vector<Text>& lines) {
             DeleteLine(33)(lines);
             PrefixLine(33, " ")(lines);
         },
         {1, 2}, {{33, unrecognized + Text(TrimBlanks(threePointLines[33]))}}},
    });
}

// A point header where a group's second or third line should be ends that group short, and
// starts the next group, which reads whole: a header copied twice costs no point's lines.
TEST(ZKVTraversePoints, APointHeaderInsideAGroupCutsItShortAndStartsTheNext) {
    // three-points.27: groups on lines 26, 30 and 34, each closed by dashes (29, 33, 37).
    // AMT2107.83: groups on lines 26, 30, ... 46, the same way.
    const Text threePoints = TraverseFixture("three-points.27");
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text missing = "Separator line missing before traverse point group : ";
    const Text cutShort = "Traverse point group cut short, the next point group starts after ";
    const auto writtenTwice = [](std::size_t line) {
        return [=](std::vector<Text>& lines) { lines.insert(lines.begin() + (line - 1), lines[line - 1]); };
    };
    const Double unread = UndefinedValue;
    ExpectEditedTraverses({
        {"AMT2107.83, the dashes at line 29 gone and the next header written twice", example,
         [&](std::vector<Text>& lines) {
             DeleteLine(29)(lines);
             writtenTwice(29)(lines);
         },
         {1, 2, 2, 3, 4, 5, 6},
         {{29, missing + "(002)TRAV 1 IRON ROD"}, {29, cutShort + "1 of its 4 lines : (002)TRAV 1 IRON ROD"}},
         {665180.44, unread, 665791.07, 665860.12, 666412.85, 667011.64, 667402.19}},
        {"a header written twice after its dashes", threePoints, writtenTwice(30), {1, 2, 2, 3},
         {{30, cutShort + "1 of its 4 lines : (002)TRAV PT 2 IRON ROD"}},
         {512340.118, unread, 513590.482, 513617.101}},
        {"a group of its header alone", threePoints,
         [&](std::vector<Text>& lines) { lines.erase(lines.begin() + 30, lines.begin() + 33); },
         {1, 2, 3},
         {{30, cutShort + "1 of its 4 lines : (002)TRAV PT 2 IRON ROD"}},
         {512340.118, unread, 513617.101}},
        {"a group without its third line and dashes", threePoints,
         [&](std::vector<Text>& lines) { lines.erase(lines.begin() + 31, lines.begin() + 33); },
         {1, 2, 3},
         {{30, cutShort + "2 of its 4 lines : (002)TRAV PT 2 IRON ROD"}},
         {512340.118, 513590.482, 513617.101}},
    });
}

// After the last group the summary is read without a word, but a line that opens with a point
// id in parentheses out of a header's columns is a point group the reader could not take.
TEST(ZKVTraversePoints, APointGroupOutOfItsColumnsAfterTheLastIsReportedAsNotRead) {
    const Text threePoints = TraverseFixture("three-points.27");
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text notRead = "Traverse point group not read, its first line is no point header : ";
    const auto replaceId = [](std::size_t line, Text id) {
        return [=](std::vector<Text>& lines) { lines[line - 1].replace(0, 5, id); };
    };
    ExpectEditedTraverses({
        {"AMT2107.83, the last header indented", example, PrefixLine(46, " "), {1, 2, 3, 4, 5},
         {{46, notRead + "(006)AMT 15 BRASS DISK"}}},
        {"an id of two digits", threePoints, replaceId(34, "(03) "), {1, 2}, {{34, notRead + "(03) TRAV PT 3 PK NAIL"}}},
        {"an id of four digits", threePoints, replaceId(34, "(0003)"), {1, 2},
         {{34, notRead + "(0003)TRAV PT 3 PK NAIL"}}},
        {"an id with blanks", threePoints, PrefixLine(34, "   "), {1, 2}, {{34, notRead + "(003)TRAV PT 3 PK NAIL"}}},
        {"a summary line in parentheses", threePoints, InsertBefore(39, {"(ADJUSTED BY COMPASS RULE)"}), {1, 2, 3},
         {}},
        {"a summary count in parentheses", threePoints, InsertBefore(39, {"  (3) POINTS"}), {1, 2, 3},
         {{39, notRead + "(3) POINTS"}}},
        {"summary words in parentheses", threePoints,
         InsertBefore(39, {"(SEE NOTE)", "\t(ALL DISTANCES IN FEET)", "(6 POINTS ADJUSTED)"}), {1, 2, 3}, {}},
        {"an id of letters", threePoints, [&](std::vector<Text>& lines) {
             replaceId(34, "(ABC)")(lines);
             PrefixLine(34, " ")(lines);
         },
         {1, 2}, {{34, notRead + "(ABC)TRAV PT 3 PK NAIL"}}},
    });
}

// What shows as a blank before the last group's header, and a header without its closing
// parenthesis, leave the group unread as a blank does: it is reported, never taken for summary.
TEST(ZKVTraversePoints, ALastHeaderLedByAnyBlankOrUnclosedIsReportedAsNotRead) {
    const Text example = Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.83";
    const Text notRead = "Traverse point group not read, its first line is no point header : ";
    const Text named = notRead + "(006)AMT 15 BRASS DISK";
    const Text unclosed = notRead + "(006 AMT 15 BRASS DISK";
    const auto openLast = [](Text lead, Text close) {
        return [=](std::vector<Text>& lines) { lines[45].replace(0, 5, lead + "(006" + close); };
    };
    const std::vector<Long> fivePoints = {1, 2, 3, 4, 5};
    ExpectEditedTraverses({
        {"a tab", example, openLast("\t", ")"), fivePoints, {{46, named}}},
        {"tabs and blanks", example, openLast(" \t  \t", ")"), fivePoints, {{46, named}}},
        {"a vertical tab", example, openLast("\v", ")"), fivePoints, {{46, named}}},
        {"a form feed", example, openLast("\f", ")"), fivePoints, {{46, named}}},
        {"the code page's no-break space", example, openLast("\xA0", ")"), fivePoints, {{46, named}}},
        {"UTF-8's no-break space", example, openLast("\xC2\xA0", ")"), fivePoints, {{46, named}}},
        {"UTF-8's ideographic space", example, openLast("\xE3\x80\x80", ")"), fivePoints, {{46, named}}},
        {"unclosed, in a header's columns", example, openLast("", " "), fivePoints, {{46, unclosed}}},
        {"unclosed, after a tab", example, openLast("\t", " "), fivePoints, {{46, unclosed}}},
        {"unclosed, its name gone", example,
         [](std::vector<Text>& lines) { lines[45] = "(006"; },
         fivePoints, {{46, notRead + "(006"}}},
    });
}

// The file ending inside a group is reported as it is read, at the group's first line, once;
// the point is kept with what the file gave, and without its station line it has no position.
TEST(ZKVTraversePoints, AGroupTheFileCutsShortIsReportedAtItsFirstLine) {
    struct Case {
        // three-points.27 cut after this many lines: its third group is lines 34 to 37.
        std::size_t lines;
        Long linesRead;
        Double northing;
        Double easting;
    };
    const Case cases[] = {
        {34, 1, UndefinedValue, UndefinedValue},
        {35, 2, 513617.101, 3614538.073},
        {36, 3, 513617.101, 3614538.073},
        {37, 4, 513617.101, 3614538.073},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::vector<Text> lines = ThreePointLines();
        lines.resize(c.lines);
        auto traverse = OpenTraverseLines(folder, lines);
        ASSERT_EQ(TraversePointIds(traverse), (std::vector<Long>{1, 2, 3}));
        std::vector<QueuedError> expected;
        if (c.linesRead < 4) {
            expected.push_back({34, "Traverse point group cut short, the file ends after " + FormatLong(c.linesRead) +
                                        " of its 4 lines : (003)TRAV PT 3 PK NAIL"});
        }
        EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
        auto third = traverse->TraversePoints()->GetItem(2);
        EXPECT_EQ(third->Northing(), c.northing);
        EXPECT_EQ(third->Easting(), c.easting);
        EXPECT_EQ(third->AltName(), "TRAV PT 3 PK NAIL");
        EXPECT_EQ(traverse->LineNumber(), 34 + c.linesRead);
    }
}

// Every coordinate and station a point group gives meets one bound, 1e10 in magnitude: a value
// beyond it is reported at its own line and read as one its parser rejects, the point kept.
TEST(ZKVTraversePoints, AValueBeyondAnySurveysIsReportedAtItsLineAndReadAsUnread) {
    struct Case {
        const char* name;
        // The field of the third group (lines 34 to 37) and what is written there, right-aligned.
        std::size_t line;
        std::size_t column;
        std::size_t width;
        Text written;
        // The field's name in the report; none when the value is within the bound.
        const char* field;
        std::function<Double(ITraversePoint&)> value;
        Double read;
    };
    const auto station = [](ITraversePoint& point) { return point.Station(); };
    const auto northing = [](ITraversePoint& point) { return point.Northing(); };
    const auto easting = [](ITraversePoint& point) { return point.Easting(); };
    const auto latitude = [](ITraversePoint& point) { return point.Latitude(); };
    const auto longitude = [](ITraversePoint& point) { return point.Longitude(); };
    const Case cases[] = {
        {"station 1e308", 35, 1, 13, "1e308", "Station", station, UndefinedValue},
        {"station at the bound", 35, 1, 13, "100000000+00", "Station", station, UndefinedValue},
        {"station below the bound", 35, 1, 13, "99999999+99", nullptr, station, 9999999999},
        {"northing 1e308", 35, 100, 15, "1e308", "Northing", northing, UndefinedValue},
        {"northing at the bound", 35, 100, 15, "10000000000", "Northing", northing, UndefinedValue},
        {"northing below the bound", 35, 100, 15, "9999999999.9", nullptr, northing, 9999999999.9},
        {"easting at the negative bound", 35, 116, 16, "-1e10", "Easting", easting, UndefinedValue},
        {"latitude in degrees", 36, 100, 15, "1e10-00-00", "Latitude", latitude, 0},
        {"longitude in seconds", 36, 116, 16, "0-0-3.6e13", "Longitude", longitude, 0},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Text> lines = ThreePointLines();
        PutField(lines, c.line, c.column, c.width, c.written);
        auto traverse = OpenTraverseLines(folder, lines);
        ASSERT_EQ(TraversePointIds(traverse), (std::vector<Long>{1, 2, 3}));
        std::vector<QueuedError> expected;
        if (c.field) {
            expected.push_back({static_cast<Long>(c.line), "Out of Range " + Text(c.field) + " Value " + c.written +
                                                               " in " + Text(TrimBlanks(lines[c.line - 1]))});
        }
        EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
        auto third = traverse->TraversePoints()->GetItem(2);
        EXPECT_EQ(c.value(*third), c.read);
        // Reported once, when read; the point's other values stay as the file gives them.
        EXPECT_TRUE(traverse->Errors()->IsEmpty());
        EXPECT_EQ(third->AltName(), "TRAV PT 3 PK NAIL");
        EXPECT_EQ(third->MeasuredDistance(), 1682.070);
    }
}

TEST(ZKVTraversePoints, AGroupLineThatFailsCostsItsPointAlone) {
    struct Case {
        const char* field;
        std::size_t line;
    };
    // Degrees and minutes whose sum is too large for a double.
    const Text tooLarge = "1.7976e308-6e305-0";
    const Case cases[] = {{"back geodetic azimuth", 30}, {"forward geodetic azimuth", 31}};
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<Text> lines = ThreePointLines();
        PutField(lines, c.line, 47, 18, tooLarge);
        auto traverse = OpenTraverseLines(folder, lines);
        EXPECT_EQ(TraversePointIds(traverse), (std::vector<Long>{1, 3}));
        const std::vector<QueuedError> expected = {{static_cast<Long>(c.line), "Overflow"}};
        EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
    }
}

TEST(ZKVTraversePoints, EveryCallHandsOutANewIteratorOverTheSamePoints) {
    auto traverse = OpenTraverseFixture("three-points.27");
    auto first = traverse->TraversePoints();
    auto second = traverse->TraversePoints();
    EXPECT_FALSE(first.Is(second));
    first->GetNext();
    EXPECT_TRUE(second->GetNext().Is(first->GetItem(0)));
    EXPECT_TRUE(first->GetNext().Is(second->GetNext()));
}

TEST(ZKVTraverseFile, AFileThatCannotBeOpenedRaisesToTheCaller) {
    auto traverse = ZKVTraverse::Create();
    EXPECT_EQ(ErrorNumberOf([&] { traverse->OpenTraverse(TraverseFixture("missing.27")); }), FileNotFound);
}

TEST(ZKVTraverseFile, ARealisticTraverse) {
    const Text path = TraverseFixture("levee-control.83");
    auto traverse = OpenTraverseFixture("levee-control.83");
    EXPECT_EQ(traverse->JobNumber(), "2021-044 BAYOU LAFOURCHE LEVEE CONTROL");
    EXPECT_EQ(traverse->OriginalFileName(), path);
    EXPECT_EQ(traverse->HorizontalDatum(), "NAD83");
    EXPECT_EQ(traverse->HorizontalEpoch(), "");
    EXPECT_EQ(traverse->HorizontalAccuracy(), UndefinedValue);
    EXPECT_EQ(traverse->HorizontalAccuracyClass(), "");
    EXPECT_EQ(traverse->TraverseDate(), DateSerial(2021, 3, 15));
    EXPECT_EQ(traverse->FieldBook(), "FB 2107 PAGES 12-19");
    EXPECT_EQ(traverse->PageNumber(), "");
    EXPECT_EQ(traverse->Title(), "LAFOURCHE LEVEE BASELINE CONTROL TRAVERSE");
    EXPECT_EQ(traverse->Projection(), "1702");
    EXPECT_EQ(traverse->Units(), "Feet");
    EXPECT_EQ(traverse->Comments(), "");
    EXPECT_TRUE(traverse->Errors()->IsEmpty());

    auto points = traverse->TraversePoints();
    ASSERT_EQ(points->Size(), 8);
    const Double stations[] = {0, 1250.38, 2500.18, 4182.16, 5584.71, 6572.75, 8103.46, 9280.67};
    for (Long i = 0; i < 8; ++i) EXPECT_EQ(points->GetItem(i)->Station(), stations[i]) << "point " << i;

    auto fifth = points->GetItem(4);
    EXPECT_EQ(fifth->AltName(), "TRAV PT 5 CHENI\xC8RE ROD");  // the file's own 8-bit text
    EXPECT_EQ(fifth->StationName(), "55+84.71");
    EXPECT_EQ(fifth->Northing(), 517420.389);
    EXPECT_EQ(fifth->Easting(), 3615031.359);
    EXPECT_EQ(traverse->LineNumber(), 26 + 8 * 4);
}

}  // namespace
}  // namespace tesl
