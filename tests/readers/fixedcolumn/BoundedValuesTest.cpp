#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/pro/ProSurvey.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

enum class BoundFormat { Txb830, Pro };

// A field of an example survey that a reader takes as a coordinate, elevation, station or
// offset. A TXB830 field is its columns, a PRO field its token of the line.
struct BoundedField {
    BoundFormat format;
    Long line;
    std::size_t column;  // TXB830: first column; PRO: the token's index
    std::size_t width;   // TXB830 only
    std::size_t room;    // TXB830: how long a value, right-aligned, stays clear of the field before
    const char* name;    // as the out-of-range message names it
    const char* where;   // TXB830: as the message names the place; PRO: the record's quoted line
    bool parserReports;  // whether the reader reports a value of this field that is no number
};

Text BoundExampleText(const Text& name) {
    std::ifstream in(ExampleFile(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The example's lines, without their CR LF ends.
std::vector<Text> BoundExampleLines(const Text& name) {
    const Text text = BoundExampleText(name);
    std::vector<Text> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != Text::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The line with the field's value replaced by the text: right-aligned in its columns, as the
// crews write numbers, or in place of its token.
Text WithBoundedField(const Text& line, const BoundedField& field, const Text& value) {
    if (field.format == BoundFormat::Txb830) {
        return line.substr(0, field.column - 1) + Text(field.width - value.size(), ' ') + value +
               line.substr(field.column - 1 + field.width);
    }
    std::size_t at = line.find_first_not_of(' ');
    for (std::size_t token = 0; token < field.column; ++token) at = line.find_first_not_of(' ', line.find(' ', at));
    return line.substr(0, at) + value + line.substr(line.find(' ', at));
}

// What the field holds in the line, as the reader hands it to the numeric test.
Text WrittenIn(const Text& line, const BoundedField& field) {
    if (field.format == BoundFormat::Txb830) {
        return FixedColumns(line, static_cast<Long>(field.column), static_cast<Long>(field.width));
    }
    return SplitNonEmpty(line, " ")[field.column];
}

Text BoundedNumber(Double value) { return FormatNumber(value); }

Text BoundedDate(Date value) { return FormatNumber(value.serial); }

void DumpBoundedPoints(const Ref<ISurveyPointIterator>& points, std::ostream& out) {
    while (auto point = points->GetNext()) {
        out << "  point " << point->Id() << " " << BoundedNumber(point->X()) << " " << BoundedNumber(point->Y())
            << " " << BoundedNumber(point->Z()) << " " << point->Code() << " " << BoundedNumber(point->Station())
            << " " << BoundedNumber(point->LateralOffset()) << " " << BoundedNumber(point->BaselineOffset()) << " "
            << BoundedNumber(point->VerticalAdjustment()) << "\n";
    }
}

// Every value the survey answers that a reader reads from a data, section or reading line.
Text DumpBoundedSurvey(ISurvey& survey) {
    std::ostringstream out;
    auto sections = survey.CrossSections();
    while (auto section = sections->GetNext()) {
        out << "section " << section->AltName() << " " << BoundedNumber(section->StartX()) << " "
            << BoundedNumber(section->StartY()) << " " << BoundedNumber(section->StopX()) << " "
            << BoundedNumber(section->StopY()) << " " << BoundedNumber(section->Station()) << " "
            << BoundedNumber(section->GridAzimuth()) << " " << BoundedNumber(section->GeodeticAzimuth()) << " "
            << BoundedNumber(section->WaterSurfaceElevation()) << " " << BoundedDate(section->SurveyDate())
            << "\n";
        DumpBoundedPoints(section->Points(), out);
    }
    auto profiles = survey.ProfileCenterlines();
    while (auto profile = profiles->GetNext()) {
        out << "profile\n";
        DumpBoundedPoints(profile->Points(), out);
    }
    auto benchmarks = survey.VerticalControls();
    while (auto benchmark = benchmarks->GetNext()) {
        out << "benchmark " << benchmark->Name() << " " << BoundedNumber(benchmark->MeasuredElevation()) << " "
            << BoundedNumber(benchmark->Easting()) << " " << BoundedNumber(benchmark->Northing()) << "\n";
    }
    auto gages = survey.Gages();
    while (auto gage = gages->GetNext()) {
        out << "gage " << gage->Name() << " " << BoundedNumber(gage->WaterSurfaceElevation()) << " "
            << BoundedDate(gage->MeasurementDate()) << " " << BoundedNumber(gage->Easting()) << " "
            << BoundedNumber(gage->Northing()) << "\n";
    }
    return out.str();
}

struct BoundedReading {
    Text model;
    std::vector<Finding> findings;
};

// Reads the lines as the format's example, with the gatherings' warnings queued too.
BoundedReading ReadBounded(const ScratchFolder& folder, BoundFormat format, const std::vector<Text>& lines) {
    Text text;
    for (const Text& line : lines) text += line + "\r\n";
    Ref<ISurvey> survey;
    if (format == BoundFormat::Txb830) {
        auto reader = TXB830Survey::Create();
        reader->OpenSurvey(folder.Write("sample.830", text));
        survey = reader;
    } else {
        auto reader = ProSurvey::Create();
        reader->OpenSurvey(folder.Write("sample.pro", text));
        survey = reader;
    }
    const Text model = DumpBoundedSurvey(*survey);
    return {model, DrainFindings(survey->Errors())};
}

using BoundedValuesTest = SurveyFileTest;

// A value of a magnitude no survey reaches, in any field a reader takes as a coordinate,
// elevation, station or offset, reads as the same field holding no number: the survey answers the
// same, and the one difference in the findings is that the value is reported at its line with
// its field's name, in place of the report of a value that is no number.
TEST_F(BoundedValuesTest, AValueOutOfRangeReadsAsAValueThatIsNoNumber) {
    using enum BoundFormat;
    // sample.830: line 8 is the first section's A01 record, 9 its A02 record, 10 its first data
    // line; the azimuth's field reaches into the station's first three columns. sample.pro: line
    // 10 is the profile's third point.
    const BoundedField fields[] = {
        {Txb830, 8, 45, 12, 9, "Station", "A01 record, column 45", true},
        {Txb830, 8, 81, 12, 12, "Start X", "A01 record, column 81", true},
        {Txb830, 8, 93, 12, 12, "Start Y", "A01 record, column 93", true},
        {Txb830, 8, 105, 12, 12, "Stop X", "A01 record, column 105", true},
        {Txb830, 8, 117, 12, 12, "Stop Y", "A01 record, column 117", true},
        {Txb830, 9, 54, 6, 6, "Measured Elevation", "A02 record, column 54", false},
        {Txb830, 9, 86, 7, 7, "Water Surface Elevation", "A02 record, column 86", false},
        {Txb830, 10, 30, 7, 7, "Offset", "data record, column 30", true},
        {Txb830, 10, 37, 7, 7, "Elevation", "data record, column 37", true},
        {Txb830, 10, 81, 12, 12, "Easting", "data record, column 81", true},
        {Txb830, 10, 165, 12, 12, "Northing", "data record, column 165", true},
        {Pro, 10, 0, 0, 0, "Station", "PRO data record :", true},
        {Pro, 10, 1, 0, 0, "Easting", "PRO data record :", true},
        {Pro, 10, 2, 0, 0, "Northing", "PRO data record :", true},
        {Pro, 10, 3, 0, 0, "Elevation", "PRO data record :", true},
    };
    ScratchFolder folder;
    for (const BoundedField& field : fields) {
        const std::vector<Text> lines = BoundExampleLines(field.format == Txb830 ? "sample.830" : "sample.pro");
        const std::size_t index = static_cast<std::size_t>(field.line - 1);
        std::vector<Text> noNumber = lines;
        noNumber[index] = WithBoundedField(lines[index], field, "abc");
        const BoundedReading unread = ReadBounded(folder, field.format, noNumber);
        const Finding noNumberReport{field.line, 1, "Invalid Numeric Value : " + WrittenIn(noNumber[index], field)};
        const auto reported = std::find(unread.findings.begin(), unread.findings.end(), noNumberReport);
        ASSERT_EQ(reported != unread.findings.end(), field.parserReports) << field.name;
        for (const Text value : {"1e308", "-1e308", "1e10", "-10000000000"}) {
            if (field.format == Txb830 && value.size() > field.room) continue;
            SCOPED_TRACE(Text(field.format == Txb830 ? "TXB830 " : "PRO ") + field.name + " " + value);
            std::vector<Text> edited = lines;
            edited[index] = WithBoundedField(lines[index], field, value);
            const Text where =
                field.format == Txb830 ? Text(field.where) : field.where + Text(TrimBlanks(edited[index]));
            const Finding outOfRange{field.line, 1,
                                     "Out of Range " + Text(field.name) + " Value " + value + " in " + where};
            std::vector<Finding> findings = unread.findings;
            if (field.parserReports) {
                findings[static_cast<std::size_t>(reported - unread.findings.begin())] = outOfRange;
            } else {
                findings.insert(std::upper_bound(findings.begin(), findings.end(), outOfRange,
                                                 [](const Finding& a, const Finding& b) { return a.line < b.line; }),
                                outOfRange);
            }
            const BoundedReading read = ReadBounded(folder, field.format, edited);
            EXPECT_EQ(read.findings, findings);
            EXPECT_EQ(read.model, unread.model);
        }
    }
}

// The bound is a magnitude: a value just below it is a value like any other.
TEST_F(BoundedValuesTest, AValueBelowTheBoundIsRead) {
    ScratchFolder folder;
    std::vector<Text> lines = BoundExampleLines("sample.pro");
    lines[9] = "  12158.95   9999999999.9    362401.68    -5.77 CL";
    const BoundedReading read = ReadBounded(folder, BoundFormat::Pro, lines);
    EXPECT_TRUE(read.findings.empty());
    EXPECT_NE(read.model.find("point 2 9999999999.9 362401.68"), Text::npos) << read.model;
}

}  // namespace
}  // namespace tesl
