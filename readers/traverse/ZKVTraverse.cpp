/*
 * Reads the header of a fixed-column traverse report line by line, then hands the same open file,
 * placed after the header, to ReadPointGroups. The monitor's line number is loop counter, switch
 * key and the line at which AppendError queues a problem, so it must advance once per line read.
 */
#include <tessaline/readers/traverse/ZKVTraverse.h>

#include <string_view>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateText.h>

namespace tesl {
namespace {

constexpr Long kHeaderLines = 25;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

Ref<ZKVTraverse> ZKVTraverse::Create() {
    return MakeRef<ZKVTraverse>();
}

void ZKVTraverse::OpenTraverse(const Text& Filename) {
    RunReading([&] {
        put_LineNumber(1);
        monitor_->put_Filename(Filename);
        LineReader file(Filename);
        ReportUtf16File(file.Utf16ByteOrder(), *monitor_, "Tesl.ZKVTraverse.OpenTraverse");
        // The number is that of the line about to be read: after a full header it is 26, the first
        // line of the point groups. A file of 10 lines leaves the loop at 11.
        while (LineNumber() <= kHeaderLines) {
            const auto line = file.NextLine();
            if (!line) break;
            ReadHeaderLine(line->text);
            put_LineNumber(LineNumber() + 1);
        }
        ReadPointGroups(file);
    });
}

void ZKVTraverse::ReadHeaderLine(const Text& line) {
    switch (LineNumber()) {
        case 1:
            // Fields are given by first column, counted from 1, and width: 8 and 50 cover columns
            // 8 to 57, 122 and 12 cover columns 122 to 133.
            jobNumber_ = GetFixedField(line, 8, 50);
            // Any date the conversion accepts, a short year too; anything else is no date, unreported.
            traverseDate_ = ToDate(GetFixedField(line, 122, 12)).value_or(UndefinedDate);
            break;
        case 2:
            title_ = GetFixedField(line, 21, 80);
            break;
        case 3:
            fieldBook_ = GetFixedField(line, 10, 80);
            break;
        case 14: {
            const Text datum(TrimBlanks(line));
            // The year alone decides, whatever words surround it, and 1983 wins on a line with
            // both. With neither, a blank line included, the datum keeps its value and the line is
            // reported.
            if (Contains(datum, "1983")) {
                horizontalDatum_ = "NAD83";
            } else if (Contains(datum, "1927")) {
                horizontalDatum_ = "NAD27";
            } else {
                AppendError("Unrecognized horizontal datum : " + QuoteLine(datum));
            }
            break;
        }
        case 16: {
            const Text zone(TrimBlanks(line));
            // The match is case-sensitive: "Louisiana South" would be reported as unrecognized and
            // leave projection_ unchanged.
            if (Contains(zone, "LOUISIANA SOUTH")) {
                projection_ = "1702";
            } else {
                AppendError("Unrecognized state plane zone : " + QuoteLine(zone));
            }
            break;
        }
        default:
            break;
    }
}

Ref<ITraversePointIterator> ZKVTraverse::TraversePoints() {
    auto points = ZKVTraversePointIterator::Create();
    // Passes the shared list, which exists from construction on: before OpenTraverse it is empty,
    // not null.
    points->InitTraversePoints(points_);
    return points;
}

}  // namespace tesl
